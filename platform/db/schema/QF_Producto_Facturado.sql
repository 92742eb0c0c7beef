-- Whether a product was already billed to a client for the month of a
-- date: the transaction of the first voucher, neither voided (state 3) nor
-- in preparation (state 0), that has an item of the product whose period
-- (Fecha_QA) lies in the months from the first date to the second; 0 when
-- there is none.
-- The tables are read through EXECUTE STATEMENT because the function is made
-- with the database, before the tables the dictionary declares.
CREATE OR ALTER FUNCTION QF_Producto_Facturado (CLIENTE INTEGER, PRODUCTO VARCHAR(15), DESDE DATE, HASTA DATE)
RETURNS INTEGER
AS
  DECLARE TRANS INTEGER;
  DECLARE PRIMERO DATE;
  DECLARE ULTIMO DATE;
BEGIN
  IF (DESDE IS NULL OR HASTA IS NULL) THEN
    RETURN 0;
  PRIMERO = DATEADD(1 - EXTRACT(DAY FROM DESDE) DAY TO DESDE);
  ULTIMO = DATEADD(1 MONTH TO DATEADD(1 - EXTRACT(DAY FROM HASTA) DAY TO HASTA));
  EXECUTE STATEMENT ('SELECT MIN(I.Id_Trans) FROM CBTES_ITEMS I JOIN CBTES C ON C.Id_Trans = I.Id_Trans '
                     || 'WHERE C.Id_Cliente = :C AND I.Id_Producto = :P AND C.Id_Estado_Cbte NOT IN (0, 3) '
                     || 'AND I.Fecha_QA >= :D AND I.Fecha_QA < :H')
      (C := :CLIENTE, P := :PRODUCTO, D := :PRIMERO, H := :ULTIMO)
      INTO :TRANS;
  RETURN COALESCE(TRANS, 0);
END
