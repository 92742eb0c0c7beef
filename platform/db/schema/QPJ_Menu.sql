-- The items of one menu of the menu table SEG_MENU, for the argument
-- '{"Id_Menu":"394","Id_User":"7","db":"KANTOVA"}': every row below the menu,
-- depth first, the items of each row in their Orden order (then by number).
-- COL1 is the item's number, COL2 the row it hangs from, COL3 its caption,
-- COL4 its separator flag and COL11 its depth (1 for the menu's own items);
-- the other columns are empty. Every item is given to every user and the
-- database named is the one this procedure runs in: rights per user belong
-- to the security tables. A menu number that is not a whole number gives no
-- rows. A row that hangs from one of its own items is read at most 16 levels
-- deep, so a loop in the table cannot run away.
-- The table is read through EXECUTE STATEMENT because the procedure is made
-- with the database, before the tables the dictionary declares.
CREATE PROCEDURE QPJ_Menu (ARGUMENTO VARCHAR(8191))
RETURNS (COL1 VARCHAR(20), COL2 VARCHAR(20), COL3 VARCHAR(100), COL4 VARCHAR(1), COL5 VARCHAR(1),
         COL6 VARCHAR(1), COL7 VARCHAR(1), COL8 VARCHAR(1), COL9 VARCHAR(1), COL10 VARCHAR(1), COL11 VARCHAR(10))
AS
  DECLARE MENU VARCHAR(8191);
  DECLARE ID_MENU BIGINT;
  DECLARE ID INTEGER;
  DECLARE PADRE INTEGER;
  DECLARE NIVEL INTEGER;
BEGIN
  MENU = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Id_Menu'), ''));
  IF (CHAR_LENGTH(MENU) = 0 OR CHAR_LENGTH(MENU) > 10 OR MENU NOT SIMILAR TO '[-]?[0-9]+') THEN EXIT;
  ID_MENU = CAST(MENU AS BIGINT);
  IF (ID_MENU < -2147483648 OR ID_MENU > 2147483647) THEN EXIT;
  COL5 = ''; COL6 = ''; COL7 = ''; COL8 = ''; COL9 = ''; COL10 = '';
  -- The path of each row, its ancestors' included, orders the rows depth
  -- first: per level the Orden (moved above zero) and the number, padded.
  FOR EXECUTE STATEMENT (
      'WITH RECURSIVE ARBOL (ID, PADRE, TEXTO, SEPARADOR, NIVEL, CAMINO) AS ('
      || ' SELECT M.Id_Menu, M.Id_Menu_Padre, M.Descripcion, M.Separador, 1,'
      || '   CAST(LPAD(CAST(COALESCE(M.Orden, 0) + 32768 AS VARCHAR(5)), 5, ''0'')'
      || '     || LPAD(CAST(M.Id_Menu + 2147483648 AS VARCHAR(10)), 10, ''0'') AS VARCHAR(240) CHARACTER SET OCTETS)'
      || ' FROM SEG_MENU M WHERE M.Id_Menu_Padre = :ID AND M.Id_Menu <> :ID'
      || ' UNION ALL'
      || ' SELECT M.Id_Menu, M.Id_Menu_Padre, M.Descripcion, M.Separador, A.NIVEL + 1,'
      || '   CAST(A.CAMINO || LPAD(CAST(COALESCE(M.Orden, 0) + 32768 AS VARCHAR(5)), 5, ''0'')'
      || '     || LPAD(CAST(M.Id_Menu + 2147483648 AS VARCHAR(10)), 10, ''0'') AS VARCHAR(240) CHARACTER SET OCTETS)'
      || ' FROM SEG_MENU M JOIN ARBOL A ON M.Id_Menu_Padre = A.ID'
      || ' WHERE A.NIVEL < 16 AND M.Id_Menu <> M.Id_Menu_Padre)'
      || ' SELECT ID, PADRE, TEXTO, SEPARADOR, NIVEL FROM ARBOL ORDER BY CAMINO')
      (ID := :ID_MENU)
      INTO :ID, :PADRE, :COL3, :COL4, :NIVEL
  DO
  BEGIN
    COL1 = CAST(ID AS VARCHAR(20));
    COL2 = CAST(PADRE AS VARCHAR(20));
    COL3 = COALESCE(COL3, '');
    COL4 = COALESCE(COL4, '');
    COL11 = CAST(NIVEL AS VARCHAR(10));
    SUSPEND;
  END
END
