-- The members of a flat JSON object, one row each, in the order written:
-- SELECT MIEMBRO, VALOR FROM KANTOVA_JSON_MIEMBROS('{"Id":"12","Nombre":"Ana"}').
-- Values are quoted strings with the escapes \" \\ \/ \b \f \n \r \t and
-- \uXXXX (surrogate pairs included); a bare value (a number, true, false) is
-- given as written and null as NULL. Nested objects and arrays are not read:
-- the texts the suite sends are flat. A text longer than 8191 characters is
-- refused by the parameter's width.
CREATE PROCEDURE KANTOVA_JSON_MIEMBROS (JSON VARCHAR(8191))
RETURNS (MIEMBRO VARCHAR(512), VALOR VARCHAR(8191))
AS
  DECLARE I INTEGER = 1;
  DECLARE N INTEGER;
  DECLARE C VARCHAR(4);
  DECLARE TEXTO VARCHAR(8191);
  DECLARE ESPERA_NOMBRE SMALLINT = 1;
  DECLARE CODIGO INTEGER;
  DECLARE BAJO INTEGER;
  DECLARE K INTEGER;
  DECLARE BYTES VARCHAR(4) CHARACTER SET OCTETS;
BEGIN
  IF (JSON IS NULL) THEN EXIT;
  N = CHAR_LENGTH(JSON);
  WHILE (I <= N) DO
  BEGIN
    C = SUBSTRING(JSON FROM I FOR 1);
    IF (C = '"') THEN
    BEGIN
      TEXTO = '';
      I = I + 1;
      WHILE (I <= N) DO
      BEGIN
        C = SUBSTRING(JSON FROM I FOR 1);
        IF (C = '"') THEN LEAVE;
        IF (C = '\') THEN
        BEGIN
          I = I + 1;
          C = SUBSTRING(JSON FROM I FOR 1);
          -- The escape letters are compared byte for byte: the default
          -- collation would take "N" for "n".
          IF (C COLLATE UTF8 = 'n' COLLATE UTF8) THEN C = ASCII_CHAR(10);
          ELSE IF (C COLLATE UTF8 = 't' COLLATE UTF8) THEN C = ASCII_CHAR(9);
          ELSE IF (C COLLATE UTF8 = 'r' COLLATE UTF8) THEN C = ASCII_CHAR(13);
          ELSE IF (C COLLATE UTF8 = 'b' COLLATE UTF8) THEN C = ASCII_CHAR(8);
          ELSE IF (C COLLATE UTF8 = 'f' COLLATE UTF8) THEN C = ASCII_CHAR(12);
          ELSE IF (C COLLATE UTF8 = 'u' COLLATE UTF8) THEN
          BEGIN
            CODIGO = 0;
            K = 1;
            WHILE (K <= 4) DO
            BEGIN
              CODIGO = CODIGO * 16 + POSITION(UPPER(SUBSTRING(JSON FROM I + K FOR 1)) IN '0123456789ABCDEF') - 1;
              K = K + 1;
            END
            I = I + 4;
            -- A high surrogate followed by "\uDC00".."\uDFFF" is one character.
            IF (CODIGO BETWEEN 55296 AND 56319 AND SUBSTRING(JSON FROM I + 1 FOR 2) COLLATE UTF8 = '\u' COLLATE UTF8) THEN
            BEGIN
              BAJO = 0;
              K = 1;
              WHILE (K <= 4) DO
              BEGIN
                BAJO = BAJO * 16 + POSITION(UPPER(SUBSTRING(JSON FROM I + 2 + K FOR 1)) IN '0123456789ABCDEF') - 1;
                K = K + 1;
              END
              IF (BAJO BETWEEN 56320 AND 57343) THEN
              BEGIN
                CODIGO = 65536 + (CODIGO - 55296) * 1024 + (BAJO - 56320);
                I = I + 6;
              END
            END
            -- Firebird 3 has no function from a code point to a character:
            -- the UTF-8 bytes are put together and read as UTF-8.
            IF (CODIGO < 128) THEN
              BYTES = ASCII_CHAR(CODIGO);
            ELSE IF (CODIGO < 2048) THEN
              BYTES = ASCII_CHAR(192 + BIN_SHR(CODIGO, 6)) || ASCII_CHAR(128 + BIN_AND(CODIGO, 63));
            ELSE IF (CODIGO < 65536) THEN
              BYTES = ASCII_CHAR(224 + BIN_SHR(CODIGO, 12)) || ASCII_CHAR(128 + BIN_AND(BIN_SHR(CODIGO, 6), 63)) ||
                      ASCII_CHAR(128 + BIN_AND(CODIGO, 63));
            ELSE
              BYTES = ASCII_CHAR(240 + BIN_SHR(CODIGO, 18)) || ASCII_CHAR(128 + BIN_AND(BIN_SHR(CODIGO, 12), 63)) ||
                      ASCII_CHAR(128 + BIN_AND(BIN_SHR(CODIGO, 6), 63)) || ASCII_CHAR(128 + BIN_AND(CODIGO, 63));
            C = CAST(BYTES AS VARCHAR(4) CHARACTER SET UTF8);
          END
          -- \" \\ \/ and any other escaped character stand for themselves.
        END
        TEXTO = TEXTO || C;
        I = I + 1;
      END
      IF (ESPERA_NOMBRE = 1) THEN
      BEGIN
        MIEMBRO = TEXTO;
        ESPERA_NOMBRE = 0;
      END
      ELSE
      BEGIN
        VALOR = TEXTO;
        SUSPEND;
        ESPERA_NOMBRE = 1;
      END
    END
    ELSE IF (C = ',') THEN
      ESPERA_NOMBRE = 1;
    ELSE IF (ESPERA_NOMBRE = 0 AND C NOT IN (':', ' ', '{', '}', ASCII_CHAR(9), ASCII_CHAR(10), ASCII_CHAR(13))) THEN
    BEGIN
      -- A bare value runs to the next comma or the closing brace.
      TEXTO = '';
      WHILE (I <= N AND SUBSTRING(JSON FROM I FOR 1) NOT IN (',', '}')) DO
      BEGIN
        TEXTO = TEXTO || SUBSTRING(JSON FROM I FOR 1);
        I = I + 1;
      END
      TEXTO = TRIM(TEXTO);
      VALOR = IIF(TEXTO COLLATE UTF8 = 'null' COLLATE UTF8, NULL, TEXTO);
      SUSPEND;
      ESPERA_NOMBRE = 1;
      I = I - 1;
    END
    I = I + 1;
  END
END
