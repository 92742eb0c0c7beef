-- A date or a moment as text in one of SQL Server's CONVERT styles; the
-- dialect renders CONVERT(VARCHAR(n), x, style) with it. Styles without the
-- century (1 to 12) write two-digit years. An unknown style writes
-- "yyyy-mm-dd hh:mi:ss" (style 120).
CREATE FUNCTION KANTOVA_FECHA_TEXTO (X TIMESTAMP, ESTILO INTEGER)
RETURNS VARCHAR(30)
AS
  DECLARE D VARCHAR(2);
  DECLARE M VARCHAR(2);
  DECLARE Y VARCHAR(4);
  DECLARE YY VARCHAR(2);
  DECLARE T VARCHAR(13);
BEGIN
  IF (X IS NULL) THEN RETURN NULL;
  D = LPAD(EXTRACT(DAY FROM X), 2, '0');
  M = LPAD(EXTRACT(MONTH FROM X), 2, '0');
  Y = LPAD(EXTRACT(YEAR FROM X), 4, '0');
  YY = RIGHT(Y, 2);
  -- "hh:mm:ss.ffff"
  T = CAST(CAST(X AS TIME) AS VARCHAR(13));
  IF (ESTILO = 1) THEN RETURN M || '/' || D || '/' || YY;
  IF (ESTILO = 101) THEN RETURN M || '/' || D || '/' || Y;
  IF (ESTILO = 2) THEN RETURN YY || '.' || M || '.' || D;
  IF (ESTILO = 102) THEN RETURN Y || '.' || M || '.' || D;
  IF (ESTILO = 3) THEN RETURN D || '/' || M || '/' || YY;
  IF (ESTILO = 103) THEN RETURN D || '/' || M || '/' || Y;
  IF (ESTILO = 4) THEN RETURN D || '.' || M || '.' || YY;
  IF (ESTILO = 104) THEN RETURN D || '.' || M || '.' || Y;
  IF (ESTILO = 5) THEN RETURN D || '-' || M || '-' || YY;
  IF (ESTILO = 105) THEN RETURN D || '-' || M || '-' || Y;
  IF (ESTILO IN (8, 24, 108)) THEN RETURN LEFT(T, 8);
  IF (ESTILO = 10) THEN RETURN M || '-' || D || '-' || YY;
  IF (ESTILO = 110) THEN RETURN M || '-' || D || '-' || Y;
  IF (ESTILO = 11) THEN RETURN YY || '/' || M || '/' || D;
  IF (ESTILO = 111) THEN RETURN Y || '/' || M || '/' || D;
  IF (ESTILO = 12) THEN RETURN YY || M || D;
  IF (ESTILO = 112) THEN RETURN Y || M || D;
  IF (ESTILO IN (14, 114)) THEN RETURN LEFT(T, 8) || ':' || SUBSTRING(T FROM 10 FOR 3);
  IF (ESTILO IN (21, 121)) THEN RETURN Y || '-' || M || '-' || D || ' ' || LEFT(T, 12);
  IF (ESTILO = 23) THEN RETURN Y || '-' || M || '-' || D;
  IF (ESTILO = 126) THEN RETURN Y || '-' || M || '-' || D || 'T' || LEFT(T, 12);
  RETURN Y || '-' || M || '-' || D || ' ' || LEFT(T, 8);
END
