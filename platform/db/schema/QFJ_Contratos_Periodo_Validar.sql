-- Another active contract of a client that holds a product in a period, for
-- the argument '{"Id_Cliente":"4","Id_Producto":"GIM-MES","Fecha_Desde":"20260101",
-- "Fecha_Hasta":"","Id_Contrato":"12",}': the lowest such contract number
-- other than the one given, or 0. An empty end date is an open period, on
-- either side. The values are read from the text and bound, never spliced.
-- The tables are read through EXECUTE STATEMENT because the function is made
-- with the database, before the tables the dictionary declares.
CREATE FUNCTION QFJ_Contratos_Periodo_Validar (ARGUMENTO VARCHAR(8191))
RETURNS INTEGER
AS
  DECLARE CLIENTE VARCHAR(20);
  DECLARE PRODUCTO VARCHAR(40);
  DECLARE DESDE VARCHAR(20);
  DECLARE HASTA VARCHAR(20);
  DECLARE CONTRATO VARCHAR(20);
  DECLARE HALLADO INTEGER;
BEGIN
  CLIENTE = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Id_Cliente'), ''));
  PRODUCTO = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Id_Producto'), ''));
  DESDE = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Fecha_Desde'), ''));
  HASTA = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Fecha_Hasta'), ''));
  CONTRATO = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Id_Contrato'), ''));
  IF (NOT (CHAR_LENGTH(CLIENTE) BETWEEN 1 AND 9 AND CLIENTE SIMILAR TO '[0-9]+')) THEN
    RETURN 0;
  IF (NOT (CHAR_LENGTH(CONTRATO) BETWEEN 1 AND 9 AND CONTRATO SIMILAR TO '[0-9]+')) THEN
    CONTRATO = '0';
  IF (NOT (CHAR_LENGTH(DESDE) = 8 AND DESDE SIMILAR TO '[0-9]+')) THEN
    DESDE = '18000101';
  IF (NOT (CHAR_LENGTH(HASTA) = 8 AND HASTA SIMILAR TO '[0-9]+')) THEN
    HASTA = '99991231';
  EXECUTE STATEMENT ('SELECT MIN(C.Id_Contrato) FROM CONTRATOS C WHERE C.Id_Cliente = :CLI AND C.Activo = 1 '
                     || 'AND C.Id_Contrato <> :CON AND CAST(C.Fecha_Desde AS DATE) <= :HAS '
                     || 'AND (C.Fecha_Hasta IS NULL OR CAST(C.Fecha_Hasta AS DATE) >= :DES) '
                     || 'AND EXISTS (SELECT 1 FROM CONTRATOS_PROD I WHERE I.Id_Contrato = C.Id_Contrato '
                     || 'AND I.Id_Producto = :PRO)')
      (CLI := CAST(CLIENTE AS INTEGER), CON := CAST(CONTRATO AS INTEGER),
       DES := CAST(SUBSTRING(DESDE FROM 1 FOR 4) || '-' || SUBSTRING(DESDE FROM 5 FOR 2) || '-' || SUBSTRING(DESDE FROM 7 FOR 2) AS DATE),
       HAS := CAST(SUBSTRING(HASTA FROM 1 FOR 4) || '-' || SUBSTRING(HASTA FROM 5 FOR 2) || '-' || SUBSTRING(HASTA FROM 7 FOR 2) AS DATE),
       PRO := :PRODUCTO)
      INTO :HALLADO;
  RETURN COALESCE(HALLADO, 0);
END
