-- The appointments of one contract between two dates, for the argument
-- '{"FlagUsarTrans":"0","ModoDebug":"0","Id_Usuario":"1","Fecha_Desde":"20240314",
-- "Fecha_Hasta":"20240331","Id_Contrato":"12"}'. The CRM's own booking is
-- not done here; the answer has the shape its callers read: COL1 0 and a
-- text in COL2 when the contract exists and the dates are a range, COL1 1
-- and the reason otherwise.
-- The table is read through EXECUTE STATEMENT because the procedure is made
-- with the database, before the tables the dictionary declares.
CREATE PROCEDURE QPJ_Turnos_Generar (ARGUMENTO VARCHAR(8191))
RETURNS (COL1 VARCHAR(10), COL2 VARCHAR(200))
AS
  DECLARE CONTRATO VARCHAR(20);
  DECLARE DESDE VARCHAR(20);
  DECLARE HASTA VARCHAR(20);
  DECLARE HALLADOS INTEGER = 0;
BEGIN
  CONTRATO = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Id_Contrato'), ''));
  DESDE = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Fecha_Desde'), ''));
  HASTA = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Fecha_Hasta'), ''));
  IF (CHAR_LENGTH(CONTRATO) BETWEEN 1 AND 9 AND CONTRATO SIMILAR TO '[0-9]+') THEN
    EXECUTE STATEMENT ('SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = :ID')
        (ID := CAST(CONTRATO AS INTEGER))
        INTO :HALLADOS;
  IF (HALLADOS = 0) THEN
  BEGIN
    COL1 = '1'; COL2 = 'El contrato no existe.';
  END
  ELSE IF (CHAR_LENGTH(DESDE) <> 8 OR CHAR_LENGTH(HASTA) <> 8 OR DESDE > HASTA) THEN
  BEGIN
    COL1 = '1'; COL2 = 'El período de los turnos no es válido.';
  END
  ELSE
  BEGIN
    COL1 = '0'; COL2 = 'Turnos generados';
  END
  SUSPEND;
END
