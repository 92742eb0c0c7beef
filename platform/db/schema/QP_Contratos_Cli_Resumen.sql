-- What a client, or with GRUPO 1 its whole family group (its holder, the
-- holder's members and the client), is charged: one row per billable
-- product of each active contract, its own items and its type's products.
-- COL1 the client, COL2 its name, COL3 its member number, COL5 its type's
-- description, COL6 the product, COL7 its description, COL8 the contract,
-- COL12 the client's reference client, COL13 the contract's price list;
-- COL4 and COL9 to COL11 are empty.
-- The tables are read through EXECUTE STATEMENT because the procedure is
-- made with the database, before the tables the dictionary declares.
CREATE PROCEDURE QP_Contratos_Cli_Resumen (CLIENTE INTEGER, GRUPO INTEGER)
RETURNS (COL1 VARCHAR(20), COL2 VARCHAR(200), COL3 VARCHAR(20), COL4 VARCHAR(1), COL5 VARCHAR(50),
         COL6 VARCHAR(20), COL7 VARCHAR(200), COL8 VARCHAR(20), COL9 VARCHAR(1), COL10 VARCHAR(1),
         COL11 VARCHAR(1), COL12 VARCHAR(20), COL13 VARCHAR(20))
AS
  DECLARE TITULAR INTEGER;
  DECLARE REF INTEGER;
BEGIN
  COL4 = ''; COL9 = ''; COL10 = ''; COL11 = '';
  REF = NULL;
  EXECUTE STATEMENT ('SELECT FIRST 1 COALESCE(Id_Cliente_Ref, 0) FROM CLIENTES WHERE Id_Cliente = :C')
      (C := :CLIENTE)
      INTO :REF;
  TITULAR = IIF(REF IS NULL OR REF = 0 OR REF = 1, CLIENTE, REF);
  FOR EXECUTE STATEMENT (
      'SELECT L.Id_Cliente, L.Razon_Social, L.Id_Cliente_Externo, T.Descripcion, P.Id_Producto,'
      || ' PR.Descripcion_Detallada, C.Id_Contrato, COALESCE(L.Id_Cliente_Ref, 0), COALESCE(C.Id_Lista_Precio, 0)'
      || ' FROM CONTRATOS C JOIN CLIENTES L ON L.Id_Cliente = C.Id_Cliente'
      || ' LEFT JOIN CLIENTES_TIPOS T ON T.Id_Tipo_Cli = L.Id_Tipo_Cli'
      || ' JOIN (SELECT I.Id_Contrato, I.Id_Producto FROM CONTRATOS_PROD I WHERE I.Flag_Facturable = 1'
      || '       UNION ALL SELECT K.Id_Contrato, TP.Id_Producto FROM CONTRATOS K'
      || '       JOIN CONTRATOS_TIPOS_PROD TP ON TP.Id_Tipo_Con = K.Id_Tipo_Con WHERE TP.Id_Producto <> '''')'
      || '   P ON P.Id_Contrato = C.Id_Contrato'
      || ' LEFT JOIN PRODUCTOS PR ON PR.Id_Producto = P.Id_Producto'
      || ' WHERE C.Activo = 1 AND (C.Id_Cliente = :C OR (:G = 1 AND (L.Id_Cliente_Ref = :T OR L.Id_Cliente = :T)))'
      || ' ORDER BY C.Id_Contrato, P.Id_Producto')
      (C := :CLIENTE, G := :GRUPO, T := :TITULAR)
      INTO :COL1, :COL2, :COL3, :COL5, :COL6, :COL7, :COL8, :COL12, :COL13
  DO
  BEGIN
    COL2 = COALESCE(COL2, ''); COL3 = COALESCE(COL3, ''); COL5 = COALESCE(COL5, '');
    COL7 = COALESCE(COL7, '');
    SUSPEND;
  END
END
