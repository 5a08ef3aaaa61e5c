"""The files the accessibility measures feed the program: the same lines as the benchmarks'
generators (bench/import/ReportGenerator.h, bench/GeneratedCurveFile.h's form)."""


def write_report(path, data_lines):
    """A volume report of data_lines lines sliced every 0.5 m, a heading block and a blank line
    every 50 lines, and a total line without the data marker; column ends 20 and 34 cut it."""
    with open(path, "w", newline="") as out:
        chunk = []
        for i in range(data_lines):
            if i % 50 == 0:
                chunk.append("\r\n   Depth from - to          Cut Volume    Fill Volume\r\n\r\n")
            depth = i * 0.5
            chunk.append("  %-9.2f> %-9.2f%14.2f%14.2f\r\n"
                         % (depth, depth + 0.5, 100.5 + (i % 997) * 1.25, 0.0))
            if len(chunk) >= 10000:
                out.write("".join(chunk))
                chunk = []
        chunk.append("   Total            123456789.00          0.00\r\n")
        out.write("".join(chunk))


def write_curve(path, rows):
    """A project file of the given number of rows as bench/GeneratedCurveFile.h writes it,
    elevations rising by a millimetre."""
    with open(path, "w", newline="") as out:
        out.write("".join("%.3f,%.3f,\r\n" % (100 + i * 0.001, i * 12.345) for i in range(rows)))


def write_two_row_curve(path):
    """A project file of two rows whose numbers read one way only (a file of two rows of three
    decimals could be read with either decimal sign)."""
    with open(path, "w", newline="") as out:
        out.write("100.00,0.0,\r\n100.50,1234.5,\r\n")


def write_settings(path, column_end_1, column_end_2):
    """A settings.ini with the given column ends and no calibration offsets."""
    values = [("TextCol_1", column_end_1), ("TextCol_2", column_end_2), ("PLOTGRIDleft", 0),
              ("PLOTGRIDright", 0), ("PLOTGRIDtop", 0), ("PLOTGRIDbottom", 0)]
    with open(path, "w", newline="") as out:
        out.write("".join('"[ %s ]"\r\n%d\r\n' % pair for pair in values))
