-- The items of one menu of the menu table SEG_MENU that a user may use, for
-- the argument '{"Id_Menu":"394","Id_User":"7","db":"KANTOVA"}': the rows
-- below the menu, depth first, the items of each row in their Orden order
-- (then by number). COL1 is the row's number, COL2 the row it hangs from,
-- COL3 its caption, COL4 its separator flag and COL11 its depth (1 for the
-- menu's own rows); the other columns are empty.
-- Menu 0 gives the whole table, its areas at depth 1.
--
-- Who may use what: the rows of SEG_MENU_GRUPOS give a profile a row of the
-- menu and everything under it; a user has the rights of the profiles
-- Seg_UserInGroup puts him in, or those of profile 0 when none of his
-- profiles has any (a number that is not a whole number is such a user).
-- While SEG_MENU_GRUPOS has no row at all, every user may use every item.
-- An item (a row that runs a procedure, or holds no row) shows when the
-- user may use it; a group (a row that runs none and holds rows) only when
-- some item under it shows; a separator only between two rows of its menu
-- that show, once. The database named is the one this
-- procedure runs in. A menu number that is not a whole number gives no rows.
-- A row that hangs from one of its own items is read at most 16 levels deep,
-- so a loop in the table cannot run away.
-- The tables are read through EXECUTE STATEMENT because the procedure is
-- made with the database, before the tables the dictionary declares.
CREATE PROCEDURE QPJ_Menu (ARGUMENTO VARCHAR(8191))
RETURNS (COL1 VARCHAR(20), COL2 VARCHAR(20), COL3 VARCHAR(100), COL4 VARCHAR(1), COL5 VARCHAR(1),
         COL6 VARCHAR(1), COL7 VARCHAR(1), COL8 VARCHAR(1), COL9 VARCHAR(1), COL10 VARCHAR(1), COL11 VARCHAR(10))
AS
  DECLARE MENU VARCHAR(8191);
  DECLARE USUARIO_TEXTO VARCHAR(8191);
  DECLARE ID_MENU BIGINT;
  DECLARE USUARIO BIGINT;
  DECLARE TODOS SMALLINT;
  DECLARE PROPIOS SMALLINT;
  DECLARE ID INTEGER;
  DECLARE PADRE INTEGER;
  DECLARE NIVEL INTEGER;
  DECLARE TEXTO VARCHAR(100);
  DECLARE SEPARADOR VARCHAR(1);
  DECLARE MOSTRAR SMALLINT;
  DECLARE ULTIMO INTEGER = 0;
  DECLARE PENDIENTE INTEGER;
  DECLARE PENDIENTE_PADRE INTEGER;
  DECLARE PENDIENTE_TEXTO VARCHAR(100);
  DECLARE PENDIENTE_FLAG VARCHAR(1);
  DECLARE PENDIENTE_NIVEL INTEGER;
BEGIN
  MENU = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Id_Menu'), ''));
  IF (CHAR_LENGTH(MENU) = 0 OR CHAR_LENGTH(MENU) > 10 OR MENU NOT SIMILAR TO '[-]?[0-9]+') THEN EXIT;
  ID_MENU = CAST(MENU AS BIGINT);
  IF (ID_MENU < -2147483648 OR ID_MENU > 2147483647) THEN EXIT;
  USUARIO_TEXTO = TRIM(COALESCE(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Id_User'), ''));
  USUARIO = NULL;
  IF (CHAR_LENGTH(USUARIO_TEXTO) BETWEEN 1 AND 10 AND USUARIO_TEXTO SIMILAR TO '[-]?[0-9]+') THEN
    USUARIO = CAST(USUARIO_TEXTO AS BIGINT);
  IF (USUARIO < -2147483648 OR USUARIO > 2147483647) THEN USUARIO = NULL;

  EXECUTE STATEMENT 'SELECT CASE WHEN EXISTS (SELECT 1 FROM SEG_MENU_GRUPOS) THEN 0 ELSE 1 END FROM RDB$DATABASE'
      INTO :TODOS;
  EXECUTE STATEMENT ('SELECT CASE WHEN EXISTS (SELECT 1 FROM SEG_MENU_GRUPOS P'
      || ' JOIN SEG_USERINGROUP U ON U.UGrpNo = P.Id_Grupo WHERE U.UserNo = :USUARIO) THEN 1 ELSE 0 END'
      || ' FROM RDB$DATABASE') (USUARIO := :USUARIO) INTO :PROPIOS;

  COL5 = ''; COL6 = ''; COL7 = ''; COL8 = ''; COL9 = ''; COL10 = '';
  -- The path of each row, its ancestors' included, orders the rows depth
  -- first: per level the Orden (moved above zero) and the number, padded.
  -- PERMITIDO says the user may use the row, through a right on it or on a
  -- row above it.
  FOR EXECUTE STATEMENT (
      'WITH RECURSIVE DERECHOS (ID_MENU) AS ('
      || ' SELECT P.Id_Menu FROM SEG_MENU_GRUPOS P'
      || ' WHERE (:PROPIOS = 1 AND P.Id_Grupo IN (SELECT U.UGrpNo FROM SEG_USERINGROUP U WHERE U.UserNo = :USUARIO))'
      || '    OR (:PROPIOS = 0 AND P.Id_Grupo = 0)),'
      || ' ARBOL (ID, PADRE, TEXTO, SEPARADOR, PROCEDIMIENTO, NIVEL, CAMINO, PERMITIDO) AS ('
      || ' SELECT M.Id_Menu, M.Id_Menu_Padre, M.Descripcion, M.Separador, M.DLL_Proc, 1,'
      || '   CAST(LPAD(CAST(COALESCE(M.Orden, 0) + 32768 AS VARCHAR(5)), 5, ''0'')'
      || '     || LPAD(CAST(M.Id_Menu + 2147483648 AS VARCHAR(10)), 10, ''0'') AS VARCHAR(240) CHARACTER SET OCTETS),'
      || '   CASE WHEN :TODOS = 1 OR EXISTS (SELECT 1 FROM DERECHOS D WHERE D.ID_MENU IN (M.Id_Menu, :ID))'
      || '     THEN 1 ELSE 0 END'
      || ' FROM SEG_MENU M WHERE M.Id_Menu_Padre = :ID AND M.Id_Menu <> :ID'
      || ' UNION ALL'
      || ' SELECT M.Id_Menu, M.Id_Menu_Padre, M.Descripcion, M.Separador, M.DLL_Proc, A.NIVEL + 1,'
      || '   CAST(A.CAMINO || LPAD(CAST(COALESCE(M.Orden, 0) + 32768 AS VARCHAR(5)), 5, ''0'')'
      || '     || LPAD(CAST(M.Id_Menu + 2147483648 AS VARCHAR(10)), 10, ''0'') AS VARCHAR(240) CHARACTER SET OCTETS),'
      || '   CASE WHEN A.PERMITIDO = 1 OR EXISTS (SELECT 1 FROM DERECHOS D WHERE D.ID_MENU = M.Id_Menu)'
      || '     THEN 1 ELSE 0 END'
      || ' FROM SEG_MENU M JOIN ARBOL A ON M.Id_Menu_Padre = A.ID'
      || ' WHERE A.NIVEL < 16 AND M.Id_Menu <> M.Id_Menu_Padre),'
      -- The items the user may use: the rows that run a procedure or hold
      -- no row.
      || ' USABLES (CAMINO, NIVEL) AS ('
      || ' SELECT A.CAMINO, A.NIVEL FROM ARBOL A WHERE A.PERMITIDO = 1'
      || '   AND UPPER(TRIM(COALESCE(A.SEPARADOR, ''''))) <> ''S'''
      || '   AND (TRIM(COALESCE(A.PROCEDIMIENTO, '''')) <> '''''
      || '     OR NOT EXISTS (SELECT 1 FROM SEG_MENU H WHERE H.Id_Menu_Padre = A.ID AND H.Id_Menu <> A.ID)))'
      -- A row shows when it or a row under it is such an item; a separator
      -- is kept while its menu shows, the loop below drops the ones that
      -- would stand at an end or beside another.
      || ' SELECT A.ID, A.PADRE, A.TEXTO, A.SEPARADOR, A.NIVEL,'
      || '   CASE WHEN UPPER(TRIM(COALESCE(A.SEPARADOR, ''''))) = ''S'' THEN'
      || '     CASE WHEN EXISTS (SELECT 1 FROM USABLES U WHERE U.NIVEL >= A.NIVEL'
      || '       AND U.CAMINO STARTING WITH SUBSTRING(A.CAMINO FROM 1 FOR CHAR_LENGTH(A.CAMINO) - 15))'
      || '     THEN 1 ELSE 0 END'
      || '   WHEN EXISTS (SELECT 1 FROM USABLES U WHERE U.CAMINO STARTING WITH A.CAMINO) THEN 1 ELSE 0 END'
      || ' FROM ARBOL A ORDER BY A.CAMINO')
      (ID := :ID_MENU, TODOS := :TODOS, PROPIOS := :PROPIOS, USUARIO := :USUARIO)
      INTO :ID, :PADRE, :TEXTO, :SEPARADOR, :NIVEL, :MOSTRAR
  DO
  BEGIN
    IF (MOSTRAR = 1) THEN
    BEGIN
      IF (UPPER(TRIM(COALESCE(SEPARADOR, ''))) = 'S') THEN
      BEGIN
        -- Held until a row of its own menu shows after it; one shown before
        -- it is the last row shown or holds it.
        PENDIENTE = NULL;
        IF (ULTIMO >= NIVEL) THEN
        BEGIN
          PENDIENTE = ID; PENDIENTE_PADRE = PADRE; PENDIENTE_TEXTO = TEXTO;
          PENDIENTE_FLAG = SEPARADOR; PENDIENTE_NIVEL = NIVEL;
        END
      END
      ELSE
      BEGIN
        IF (PENDIENTE IS NOT NULL AND NIVEL = PENDIENTE_NIVEL) THEN
        BEGIN
          COL1 = CAST(PENDIENTE AS VARCHAR(20));
          COL2 = CAST(PENDIENTE_PADRE AS VARCHAR(20));
          COL3 = COALESCE(PENDIENTE_TEXTO, '');
          COL4 = COALESCE(PENDIENTE_FLAG, '');
          COL11 = CAST(PENDIENTE_NIVEL AS VARCHAR(10));
          SUSPEND;
        END
        PENDIENTE = NULL;
        COL1 = CAST(ID AS VARCHAR(20));
        COL2 = CAST(PADRE AS VARCHAR(20));
        COL3 = COALESCE(TEXTO, '');
        COL4 = COALESCE(SEPARADOR, '');
        COL11 = CAST(NIVEL AS VARCHAR(10));
        ULTIMO = NIVEL;
        SUSPEND;
      END
    END
  END
END
