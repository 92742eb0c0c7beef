-- Bills one contract for the argument
-- '{"Fecha":"20240301","Id_Contrato":"12","Lote":"",...}'. The site's own
-- billing is not done here; the answer has the shape its caller reads:
-- COL1 0 and, in COL5, the transactions of the contract's vouchers (its
-- latest one) when the contract exists and is active; COL1 1 and the
-- reason in COL6 otherwise.
-- The table is read through EXECUTE STATEMENT because the procedure is made
-- with the database, before the tables the dictionary declares.
CREATE PROCEDURE QPJ_Contrato_Facturar (ARGUMENTO VARCHAR(8191))
RETURNS (COL1 VARCHAR(10), COL2 VARCHAR(10), COL3 VARCHAR(10), COL4 VARCHAR(10), COL5 VARCHAR(500),
         COL6 VARCHAR(200))
AS
  DECLARE CONTRATO VARCHAR(20);
  DECLARE ACTIVO INTEGER = 0;
  DECLARE ULTIMA INTEGER;
BEGIN
  COL2 = ''; COL3 = ''; COL4 = ''; COL5 = ''; COL6 = '';
  CONTRATO = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Id_Contrato'), ''));
  IF (CHAR_LENGTH(CONTRATO) BETWEEN 1 AND 9 AND CONTRATO SIMILAR TO '[0-9]+') THEN
    EXECUTE STATEMENT ('SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = :ID AND Activo = 1')
        (ID := CAST(CONTRATO AS INTEGER))
        INTO :ACTIVO;
  IF (ACTIVO = 0) THEN
  BEGIN
    COL1 = '1'; COL6 = 'El contrato ' || CONTRATO || ' no se encuentra activo.';
  END
  ELSE
  BEGIN
    EXECUTE STATEMENT ('SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = :ID')
        (ID := CAST(CONTRATO AS INTEGER))
        INTO :ULTIMA;
    COL1 = '0'; COL5 = COALESCE(CAST(ULTIMA AS VARCHAR(20)), '');
  END
  SUSPEND;
END
