-- The site's procedure that ends the sessions blocking a database. The
-- embedded engine has no other sessions to end, so the stand-in only checks
-- that it was given a database name, and refuses an empty one with the
-- engine's conversion error, whose text names the reason.
CREATE PROCEDURE QP_MatarProcesosBloqueados (BASE VARCHAR(101))
AS
  DECLARE RECHAZO INTEGER;
BEGIN
  IF (COALESCE(TRIM(BASE), '') = '') THEN
    RECHAZO = CAST('Falta el nombre de la base de datos' || COALESCE(BASE, '') AS INTEGER);
END
