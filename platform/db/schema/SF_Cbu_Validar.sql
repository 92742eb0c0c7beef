-- The two check digits of a bank account code (CBU, 22 digits): the 8th
-- checks the bank and branch (weights 7 1 3 9 7 1 3), the 22nd the account
-- (weights 3 9 7 1 3 9 7 1 3 9 7 1 3); each is (10 - sum mod 10) mod 10.
-- 1 when both hold, 0 otherwise. Anything but 22 digits (a blank or a dash
-- between them included) is 0.
CREATE OR ALTER FUNCTION SF_Cbu_Validar (NUMERO VARCHAR(64))
RETURNS INTEGER
AS
  DECLARE DIGITOS VARCHAR(64);
  DECLARE I INTEGER;
  DECLARE SUMA INTEGER;
BEGIN
  DIGITOS = TRIM(COALESCE(NUMERO, ''));
  IF (CHAR_LENGTH(DIGITOS) <> 22 OR DIGITOS NOT SIMILAR TO '[0-9]+') THEN RETURN 0;
  SUMA = 0;
  I = 1;
  WHILE (I <= 7) DO
  BEGIN
    SUMA = SUMA + CAST(SUBSTRING(DIGITOS FROM I FOR 1) AS INTEGER) * CAST(SUBSTRING('7139713' FROM I FOR 1) AS INTEGER);
    I = I + 1;
  END
  IF (MOD(10 - MOD(SUMA, 10), 10) <> CAST(SUBSTRING(DIGITOS FROM 8 FOR 1) AS INTEGER)) THEN RETURN 0;
  SUMA = 0;
  I = 1;
  WHILE (I <= 13) DO
  BEGIN
    SUMA = SUMA + CAST(SUBSTRING(DIGITOS FROM 8 + I FOR 1) AS INTEGER) *
                  CAST(SUBSTRING('3971397139713' FROM I FOR 1) AS INTEGER);
    I = I + 1;
  END
  IF (MOD(10 - MOD(SUMA, 10), 10) <> CAST(SUBSTRING(DIGITOS FROM 22 FOR 1) AS INTEGER)) THEN RETURN 0;
  RETURN 1;
END
