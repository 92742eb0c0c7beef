-- The description a product is shown with to a client: the product's
-- detailed description (the client does not change it here). An unknown
-- product gives NULL.
-- The table is read through EXECUTE STATEMENT because the function is made
-- with the database, before the tables the dictionary declares.
CREATE OR ALTER FUNCTION SF_Produc_Descrip (PRODUCTO VARCHAR(15), CLIENTE INTEGER)
RETURNS VARCHAR(150)
AS
  DECLARE DESCRIPCION VARCHAR(150);
BEGIN
  EXECUTE STATEMENT ('SELECT FIRST 1 Descripcion_Detallada FROM PRODUCTOS WHERE Id_Producto = :P')
      (P := :PRODUCTO)
      INTO :DESCRIPCION;
  RETURN DESCRIPCION;
END
