-- The installation's own rule for a new contract, for the same argument as
-- QFJ_Contratos_Periodo_Validar. This installation has none: every contract
-- passes, with the answer '0'.
CREATE FUNCTION QFJU_Contratos_Validar (ARGUMENTO VARCHAR(8191))
RETURNS VARCHAR(20)
AS
BEGIN
  RETURN '0';
END
