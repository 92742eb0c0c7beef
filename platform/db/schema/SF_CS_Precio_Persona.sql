-- The price per person of a client at a date. Until the price lists per
-- person are kept, an active holder is charged 1500.00 and an active
-- dependant (a client with a holder) 750.00; an inactive or unknown client
-- costs nothing. The date is accepted for the prices that will depend on
-- it. The table is read through EXECUTE STATEMENT because the function is
-- made with the database, before the tables the dictionary declares.
CREATE OR ALTER FUNCTION SF_CS_Precio_Persona (ID INTEGER, FECHA TIMESTAMP)
RETURNS NUMERIC(15,2)
AS
  DECLARE ACTIVO INTEGER;
  DECLARE TITULAR INTEGER;
BEGIN
  FOR EXECUTE STATEMENT ('SELECT ACTIVO, ID_CLIENTE_REF FROM CLIENTES WHERE ID_CLIENTE = ?') (:ID)
    INTO :ACTIVO, :TITULAR
  DO
    IF (ACTIVO = 1) THEN RETURN IIF(COALESCE(TITULAR, 0) = 0, 1500, 750);
  RETURN 0;
END
