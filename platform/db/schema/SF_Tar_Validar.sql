-- The check digit of a card number (the Luhn rule): 1 when it holds, 0 when
-- it does not. A number holding anything but digits (a blank or a dash
-- between them included), or with fewer than 12 or more than 19 digits, is 0.
CREATE OR ALTER FUNCTION SF_Tar_Validar (NUMERO VARCHAR(64))
RETURNS INTEGER
AS
  DECLARE DIGITOS VARCHAR(64);
  DECLARE N INTEGER;
  DECLARE I INTEGER;
  DECLARE D INTEGER;
  DECLARE SUMA INTEGER = 0;
BEGIN
  DIGITOS = TRIM(COALESCE(NUMERO, ''));
  N = CHAR_LENGTH(DIGITOS);
  IF (N < 12 OR N > 19 OR DIGITOS NOT SIMILAR TO '[0-9]+') THEN RETURN 0;
  -- From the rightmost digit, every second one is doubled.
  I = 0;
  WHILE (I < N) DO
  BEGIN
    D = CAST(SUBSTRING(DIGITOS FROM N - I FOR 1) AS INTEGER);
    IF (MOD(I, 2) = 1) THEN
    BEGIN
      D = D * 2;
      IF (D > 9) THEN D = D - 9;
    END
    SUMA = SUMA + D;
    I = I + 1;
  END
  RETURN IIF(MOD(SUMA, 10) = 0, 1, 0);
END
