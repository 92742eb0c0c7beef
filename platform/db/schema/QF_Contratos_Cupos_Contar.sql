-- How many active contracts hold a timetable slot on a day ('20260315'),
-- leaving out the contract given (the one being saved; 0 for a new one). A
-- contract holds the day from its start to its end, an empty end being an
-- open period; a day that is no date counts today. The family, room and
-- product are taken for installations whose count depends on them.
-- The tables are read through EXECUTE STATEMENT because the function is made
-- with the database, before the tables the dictionary declares.
CREATE FUNCTION QF_Contratos_Cupos_Contar (FAMILIA INTEGER, SALA INTEGER, HORARIO INTEGER, PRODUCTO VARCHAR(40),
                                           DIA VARCHAR(20), CONTRATO INTEGER)
RETURNS INTEGER
AS
  DECLARE FECHA DATE;
  DECLARE CUENTA INTEGER;
BEGIN
  FECHA = CURRENT_DATE;
  IF (CHAR_LENGTH(TRIM(DIA)) = 8 AND TRIM(DIA) SIMILAR TO '[0-9]+') THEN
    FECHA = CAST(SUBSTRING(DIA FROM 1 FOR 4) || '-' || SUBSTRING(DIA FROM 5 FOR 2) || '-' || SUBSTRING(DIA FROM 7 FOR 2) AS DATE);
  EXECUTE STATEMENT ('SELECT COUNT(DISTINCT C.Id_Contrato) FROM CONTRATOS C, CONTRATOS_PROD_HORARIOS H '
                     || 'WHERE H.Id_Contrato = C.Id_Contrato AND H.Id_Prod_Familia_Horario = :HOR '
                     || 'AND C.Activo = 1 AND C.Id_Contrato <> :CON AND CAST(C.Fecha_Desde AS DATE) <= :DIA1 '
                     || 'AND (C.Fecha_Hasta IS NULL OR CAST(C.Fecha_Hasta AS DATE) >= :DIA2)')
      (HOR := :HORARIO, CON := COALESCE(:CONTRATO, 0), DIA1 := :FECHA, DIA2 := :FECHA)
      INTO :CUENTA;
  RETURN COALESCE(CUENTA, 0);
END
