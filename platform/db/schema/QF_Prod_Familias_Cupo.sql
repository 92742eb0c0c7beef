-- The capacity of a family's timetable slot for a room and a product: the
-- slot's own capacity, or 0 when the slot is unknown. The room and product
-- are taken for installations whose capacity depends on them; this one
-- keeps it on the slot.
-- The tables are read through EXECUTE STATEMENT because the function is made
-- with the database, before the tables the dictionary declares.
CREATE FUNCTION QF_Prod_Familias_Cupo (FAMILIA INTEGER, SALA INTEGER, HORARIO INTEGER, PRODUCTO VARCHAR(40))
RETURNS INTEGER
AS
  DECLARE CUPO INTEGER;
BEGIN
  EXECUTE STATEMENT ('SELECT MAX(H.Cupo) FROM PROD_FAMILIAS_HORARIOS H WHERE H.Id_Prod_Familia_Horario = :HOR')
      (HOR := :HORARIO)
      INTO :CUPO;
  RETURN COALESCE(CUPO, 0);
END
