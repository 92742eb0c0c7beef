-- The part of a monthly price that a contract bills for the month of a
-- date: the whole price when the month lies wholly inside the contract's
-- period (Fecha_Desde to Fecha_Hasta, an empty end being open), otherwise
-- the price times the days of the month inside the period over the days of
-- the month. A month wholly outside the period bills nothing; an unknown
-- contract bills the whole price. Five places, as the callers keep them.
-- The table is read through EXECUTE STATEMENT because the function is made
-- with the database, before the tables the dictionary declares.
CREATE OR ALTER FUNCTION Contrato_Fraccionar_Precio (CONTRATO INTEGER, PRECIO NUMERIC(18,5), FECHA DATE)
RETURNS NUMERIC(18,5)
AS
  DECLARE DESDE DATE;
  DECLARE HASTA DATE;
  DECLARE PRIMERO DATE;
  DECLARE ULTIMO DATE;
  DECLARE DIAS INTEGER;
  DECLARE DENTRO INTEGER;
  DECLARE HALLADO INTEGER = 0;
BEGIN
  IF (PRECIO IS NULL OR FECHA IS NULL) THEN
    RETURN PRECIO;
  EXECUTE STATEMENT ('SELECT FIRST 1 1, CAST(Fecha_Desde AS DATE), CAST(Fecha_Hasta AS DATE) FROM CONTRATOS '
                     || 'WHERE Id_Contrato = :C')
      (C := :CONTRATO)
      INTO :HALLADO, :DESDE, :HASTA;
  IF (HALLADO IS DISTINCT FROM 1) THEN
    RETURN PRECIO;
  PRIMERO = DATEADD(1 - EXTRACT(DAY FROM FECHA) DAY TO FECHA);
  ULTIMO = DATEADD(-1 DAY TO DATEADD(1 MONTH TO PRIMERO));
  IF ((DESDE IS NULL OR DESDE <= PRIMERO) AND (HASTA IS NULL OR HASTA >= ULTIMO)) THEN
    RETURN PRECIO;
  DIAS = DATEDIFF(DAY FROM PRIMERO TO ULTIMO) + 1;
  IF (DESDE IS NOT NULL AND DESDE > PRIMERO) THEN
    PRIMERO = DESDE;
  IF (HASTA IS NOT NULL AND HASTA < ULTIMO) THEN
    ULTIMO = HASTA;
  DENTRO = DATEDIFF(DAY FROM PRIMERO TO ULTIMO) + 1;
  IF (DENTRO <= 0) THEN
    RETURN 0;
  RETURN CAST(PRECIO * DENTRO / DIAS AS NUMERIC(18,5));
END
