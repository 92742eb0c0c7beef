-- A text read as a moment in one of SQL Server's CONVERT styles; the dialect
-- renders CONVERT(DATE, x, style) and CONVERT(DATETIME, x, style) with it.
-- ISO texts ("yyyy-mm-dd[ hh:mm:ss]", which is also how a date or moment
-- passed here reads) and "yyyymmdd" are read in any style; day first for
-- styles 3, 4, 5, 103, 104 and 105, month first for 1, 10, 101 and 110.
-- Two-digit years below 50 are of this century. A text of no known form is
-- refused as Firebird refuses it.
CREATE FUNCTION KANTOVA_TEXTO_FECHA (X VARCHAR(40), ESTILO INTEGER)
RETURNS TIMESTAMP
AS
  DECLARE T VARCHAR(40);
  DECLARE A VARCHAR(4);
  DECLARE B VARCHAR(4);
  DECLARE Y VARCHAR(4);
  DECLARE RESTO VARCHAR(40);
  DECLARE P INTEGER;
BEGIN
  IF (X IS NULL) THEN RETURN NULL;
  T = TRIM(X);
  IF (SUBSTRING(T FROM 5 FOR 1) = '-') THEN RETURN CAST(T AS TIMESTAMP);
  IF (CHAR_LENGTH(T) >= 8 AND SUBSTRING(T FROM 1 FOR 8) SIMILAR TO '[0-9]{8}') THEN
    RETURN CAST(SUBSTRING(T FROM 1 FOR 4) || '-' || SUBSTRING(T FROM 5 FOR 2) || '-' || SUBSTRING(T FROM 7 FOR 2) ||
                SUBSTRING(T FROM 9) AS TIMESTAMP);
  IF (ESTILO NOT IN (1, 3, 4, 5, 10, 101, 103, 104, 105, 110)) THEN RETURN CAST(T AS TIMESTAMP);
  -- Three numbers separated by "/", "." or "-", then the time if any.
  P = 1;
  WHILE (P <= CHAR_LENGTH(T) AND SUBSTRING(T FROM P FOR 1) NOT IN ('/', '.', '-')) DO P = P + 1;
  A = SUBSTRING(T FROM 1 FOR P - 1);
  RESTO = SUBSTRING(T FROM P + 1);
  P = 1;
  WHILE (P <= CHAR_LENGTH(RESTO) AND SUBSTRING(RESTO FROM P FOR 1) NOT IN ('/', '.', '-')) DO P = P + 1;
  B = SUBSTRING(RESTO FROM 1 FOR P - 1);
  RESTO = SUBSTRING(RESTO FROM P + 1);
  P = 1;
  WHILE (P <= CHAR_LENGTH(RESTO) AND SUBSTRING(RESTO FROM P FOR 1) BETWEEN '0' AND '9') DO P = P + 1;
  Y = SUBSTRING(RESTO FROM 1 FOR P - 1);
  RESTO = SUBSTRING(RESTO FROM P);
  IF (CHAR_LENGTH(Y) <= 2) THEN Y = IIF(CAST(Y AS INTEGER) < 50, 2000, 1900) + CAST(Y AS INTEGER);
  IF (ESTILO IN (1, 10, 101, 110)) THEN
    RETURN CAST(Y || '-' || LPAD(A, 2, '0') || '-' || LPAD(B, 2, '0') || RESTO AS TIMESTAMP);
  RETURN CAST(Y || '-' || LPAD(B, 2, '0') || '-' || LPAD(A, 2, '0') || RESTO AS TIMESTAMP);
END
