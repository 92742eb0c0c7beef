-- The site's procedure 1 on one contract. The site's own work is not done
-- here; the answer has the shape the contracts window reads: COL1 0 with the
-- contract's number in COL5 and a caption in COL6, or COL1 1 with the reason
-- in COL6 when the contract does not exist.
-- The table is read through EXECUTE STATEMENT because the procedure is made
-- with the database, before the tables the dictionary declares.
CREATE PROCEDURE QP_Contratos_SP1 (ID_CONTRATO INTEGER)
RETURNS (COL1 VARCHAR(10), COL2 VARCHAR(1), COL3 VARCHAR(1), COL4 VARCHAR(1), COL5 VARCHAR(20),
         COL6 VARCHAR(200))
AS
  DECLARE HALLADOS INTEGER;
BEGIN
  COL2 = ''; COL3 = ''; COL4 = '';
  EXECUTE STATEMENT ('SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = :ID')
      (ID := :ID_CONTRATO)
      INTO :HALLADOS;
  IF (HALLADOS = 0) THEN
  BEGIN
    COL1 = '1'; COL5 = ''; COL6 = 'El contrato no existe.';
  END
  ELSE
  BEGIN
    COL1 = '0'; COL5 = CAST(ID_CONTRATO AS VARCHAR(20)); COL6 = 'Procedimiento 1';
  END
  SUSPEND;
END
