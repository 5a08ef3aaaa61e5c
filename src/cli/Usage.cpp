/*
 * Keeps the command line's help, version and licence texts and hands them to main, which prints
 * them to standard output. The help texts are string literals fixed at compile time, so they are
 * returned as views without copying, while the version text is put together at each call. Nothing
 * here is generated from the option table in main.cpp or from the checks in the subcommands: an
 * option, default or limit changed there has to be changed here by hand. Main finds a subcommand's
 * text by the same name it uses to run it, so the two sets of names must agree. There is no shared
 * state and no order of calls to keep.
 */
#include "cli/Usage.h"

#include <array>
#include <string>
#include <utility>

#include "program/ProgramVersion.h"

namespace tavmeli::cli {
namespace {

// One string made of adjacent literals, which the compiler joins without adding anything, so each
// printed line needs its own \n. The literal ending in "a volume that " has none on purpose: it
// continues with "falls" on the same printed line. Descriptions start after 34 characters, and
// continuation lines are indented by 34 spaces to match. An escaped quote takes two characters in
// the source but one in the output, so lines holding quotes look longer here than they print. A
// new subcommand needs an entry here as well as in kSubcommandUsages and in main's table.
constexpr std::string_view kProgramUsage =
    "Usage: tavmeli-cli SUBCOMMAND ARGUMENTS\n"
    "\n"
    "Subcommands:\n"
    "  volume CURVE.acv [LEVEL ...]    the stored volume at each level (levels from standard\n"
    "                                  input, one a line, when none are given); CSV level,volume\n"
    "  level CURVE.acv [VOLUME ...]    the level at which the curve holds each volume (volumes\n"
    "                                  from standard input when none are given); CSV volume,level\n"
    "  import REPORT.txt -o CURVE.acv --columns END1,END2\n"
    "                                  the curve of a volume report, cut at the two column ends\n"
    "  check CURVE.acv                 one line per problem of the curve: a cell that is not a\n"
    "                                  number, an elevation that does not rise, a volume that "
    "falls\n"
    "  convert IN OUT [--to csv|acv]   .acv to .csv or .csv to .acv, by the file endings or --to\n"
    "  terrain DEM.tif -o CURVE.acv [--boundary FILE] [--step S | --rows N] [--top ELEVATION]\n"
    "          [--vertical-unit m|ft] [--csv CURVE.csv]\n"
    "                                  the curve of a terrain model (a GeoTIFF or any raster\n"
    "                                  GDAL reads), with its flooded areas in the CSV\n"
    "  history export|daily|import     the history of readings as CSV, its daily values, or a\n"
    "                                  gauge log or export read into it\n"
    "  record --curve CURVE.acv --source PORT\n"
    "                                  the gauge's readings written to the history as they come\n"
    "\n"
    "\"-\" in place of a file is standard input (the curve or the report) or standard output\n"
    "(-o - and convert IN -, which then needs --to). \"--\" ends the options. Each subcommand's\n"
    "--help tells more.\n"
    "\n"
    "Numbers are read and written with \".\" as the decimal sign, whatever the regional settings.\n"
    "Messages go to standard error.\n"
    "\n"
    "Exit codes: 0 every answer was given; 1 some input had no answer (its row is still written,\n"
    "with an empty answer) or the import, the conversion, the check or a write failed; 2 a usage\n"
    "error or a file that cannot be read at all; 3 check could not write its report.\n"
    "\n"
    "  --help       this text\n"
    "  --version    the version and the licence\n";

// Pairs a subcommand's name with its full help. The outer braces belong to std::array and the
// inner ones to the array it holds. The size is written out: a ninth entry does not compile until
// the 8 is raised, and raising it without adding an entry leaves a pair with an empty name and
// text at the end. The names must be spelled as in main's table. As main looks up by the
// subcommand alone, the three operations of history share one entry, and "history daily --help"
// cannot select a text of its own.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kSubcommandUsages = {{
    {"volume",
     "Usage: tavmeli-cli volume CURVE.acv [LEVEL ...]\n"
     "\n"
     "Prints level,volume: the stored volume at each level, rounded to three decimals. The levels\n"
     "are the arguments after the curve (\"-1\" is a level), or else the lines of standard input.\n"
     "A level without a volume keeps its row with an empty volume and gets a message. CURVE.acv\n"
     "may be \"-\" (standard input) when the levels are given as arguments.\n"},
    {"level",
     "Usage: tavmeli-cli level CURVE.acv [VOLUME ...]\n"
     "\n"
     "Prints volume,level: the level at which the curve holds each volume. The volumes are the\n"
     "arguments after the curve, or else the lines of standard input. A curve whose elevations\n"
     "or volumes do not rise gives no level. CURVE.acv may be \"-\" (standard input) when the\n"
     "volumes are given as arguments.\n"},
    {"import",
     "Usage: tavmeli-cli import REPORT.txt -o CURVE.acv --columns END1,END2\n"
     "\n"
     "Writes the project file of a volume report: the lines holding \">\", cut at the two column\n"
     "ends (0 to 80, the first before the second), their volumes cumulated. A report that cannot\n"
     "make a curve File > Open reads back is refused with its line and nothing is written.\n"
     "REPORT.txt may be \"-\" (standard input), and \"-o -\" writes to standard output.\n"
     "\n"
     "  -o, --output FILE      the project file to write (not the report itself)\n"
     "  --columns END1,END2    the two column ends\n"},
    {"check",
     "Usage: tavmeli-cli check CURVE.acv\n"
     "\n"
     "Prints one line per problem of the curve, \"row N: what is wrong\": a cell that is not a\n"
     "number, an elevation that does not rise, a volume that falls. Exit code 0 for none, 1 for\n"
     "problems, 2 for a file that cannot be read, 3 when the report could not be written.\n"
     "CURVE.acv may be \"-\" (standard input).\n"},
    {"convert",
     "Usage: tavmeli-cli convert IN OUT [--to csv|acv]\n"
     "\n"
     "A project file to CSV (elevation,volume) or CSV to a project file, by the endings .acv and\n"
     ".csv, or by --to. The CSV may be separated by \",\" or \";\"; each column's decimal sign is\n"
     "decided by its own cells, as File > Open decides it. What would not read back as the same\n"
     "values is refused with its line and nothing is written. IN may be \"-\" (standard input)\n"
     "and OUT \"-\" (standard output), which then needs --to.\n"
     "\n"
     "  --to csv|acv    the format to write\n"},
    {"terrain",
     "Usage: tavmeli-cli terrain DEM.tif -o CURVE.acv [--boundary FILE] [--step S | --rows N]\n"
     "                           [--top ELEVATION] [--vertical-unit m|ft] [--csv CURVE.csv]\n"
     "\n"
     "Writes the project file of a terrain model: for each level from the lowest cell up to the\n"
     "top, the volume stored below it (m³). The model is a single-band raster GDAL reads (GeoTIFF\n"
     "first) in a projected coordinate system in metres or feet; its nodata cells do not count.\n"
     "A model in degrees is refused: reproject it first, for example with gdalwarp -t_srs\n"
     "EPSG:32633 in.tif out.tif. Elevations and volumes are written in metres and cubic metres.\n"
     "Prints the number of cells and rows and the area and volume at the top.\n"
     "\n"
     "  -o, --output FILE          the project file to write (\"-\": standard output)\n"
     "  --boundary FILE            a polygon file (GeoJSON, Shapefile, GeoPackage): only cells\n"
     "                             whose centre lies inside count\n"
     "  --step S                   rows on whole multiples of S metres (0.1 unless given)\n"
     "  --rows N                   N rows evenly spaced instead\n"
     "  --top ELEVATION            the last row's elevation in metres (the highest cell unless\n"
     "                             given)\n"
     "  --vertical-unit m|ft       the unit of the model's elevations (m unless given)\n"
     "  --csv FILE                 also the table as CSV: elevation,area,volume\n"},
    {"history",
     "Usage: tavmeli-cli history export [--reservoir NAME] [--from T] [--to T] [--utc]\n"
     "       tavmeli-cli history daily [--reservoir NAME] [--at HH:MM] [--from DATE] [--to DATE]\n"
     "                                 [--gap MINUTES]\n"
     "       tavmeli-cli history import FILE.csv [--reservoir NAME]\n"
     "\n"
     "export prints time,reservoir,level,volume,percent_full,source,status,quality: one row per\n"
     "reading, oldest first, times to the second with the local offset (or in UTC with --utc).\n"
     "daily prints date,level,volume,min_level,max_level,change_24h: one row per local day, the\n"
     "level and volume at the daily hour (07:00 unless --at) interpolated between the readings\n"
     "around it when each lies within the gap limit (60 minutes unless --gap), the lowest and\n"
     "highest level of the day, and the volume's change since the same hour the day before.\n"
     "import reads the capture window's gauge log (its readings become \"imported\" ones of\n"
     "--reservoir) or an export (each row keeps its source, status and quality); a reading\n"
     "already stored is not added again. FILE.csv may be \"-\" (standard input).\n"
     "\n"
     "Times are ISO 8601 dates or date-times (2027-03-28, 2027-03-28T07:00, ...T07:00:00+02:00),\n"
     "local time unless they carry Z or an offset; --to leaves out the time it names, and a date\n"
     "alone includes its whole day. Without --reservoir, export gives every reservoir, daily and\n"
     "import the store's only one.\n"
     "\n"
     "  --history URL|FILE   the store: postgresql://user@host:port/dbname (the password from\n"
     "                       ~/.pgpass or PGPASSWORD) or an SQLite file; by default the one\n"
     "                       history.ini names, else history.sqlite in the settings folder\n"},
    {"record",
     "Usage: tavmeli-cli record --curve CURVE.acv --source PORT [--history URL|FILE]\n"
     "                          [--reservoir NAME] [--line-settings 9600,N,8,1]\n"
     "                          [--flow none|xonxoff|rtscts] [--units metres|feet|user]\n"
     "\n"
     "Reads the tide gauge's lines from PORT (a device such as /dev/ttyUSB0, COMn as\n"
     "serialports.ini names it, or \"-\" for standard input) and writes each reading to the\n"
     "history: the reduced level by the installation values of reduced-depth.ini, the volume and\n"
     "percent full by the curve, the gauge's own time where it sends one. The reservoir is the\n"
     "curve file's name without its ending unless --reservoir names one. A port that goes away\n"
     "is opened again after 1, 2, 4 ... 30 seconds. Each rejected line is told on standard error\n"
     "with its reason, and a line a minute tells what has been recorded. SIGTERM, SIGINT or the\n"
     "end of standard input ends it once everything received is written: exit code 0, or 1 when\n"
     "readings could not be written to the store.\n"},
}};

constexpr std::string_view kLicence =
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this\n"
    "software and associated documentation files (the \"Software\"), to deal in the Software\n"
    "without restriction, including without limitation the rights to use, copy, modify, merge,\n"
    "publish, distribute, sublicense, and/or sell copies of the Software, and to permit persons\n"
    "to whom the Software is furnished to do so, subject to the following conditions:\n"
    "\n"
    "The above copyright notice and this permission notice shall be included in all copies or\n"
    "substantial portions of the Software.\n"
    "\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED,\n"
    "INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR\n"
    "PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE\n"
    "FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR\n"
    "OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER\n"
    "DEALINGS IN THE SOFTWARE.\n";

}  // namespace

// The view points into a string literal and stays valid for the whole run, so a caller may keep it
// without copying. The text already ends in a newline, and main prints it as it is.
std::string_view programUsage() {
    return kProgramUsage;
}

// Walks the table from the front and returns the first entry whose name matches. With eight
// entries a plain search is enough, and the table needs no sorting. The returned view refers to a
// literal, not to the argument, so it outlives the name passed in.
std::string_view subcommandUsage(std::string_view subcommand) {
    for (const auto& [name, usage] : kSubcommandUsages) {
        // Compares whole names, case included: "level" finds its entry, while "Level" and "lev"
        // find none. Abbreviations are not expanded, which agrees with main's own comparison of
        // names.
        if (name == subcommand) {
            return usage;
        }
    }
    // An unknown name is no error here. Main asks only for names from its own table, so a
    // subcommand added there but forgotten in kSubcommandUsages would end up here, and its --help
    // would have no text to show.
    return {};
}

// Returns a string of its own rather than a view, because the version is joined in at run time and
// no literal holds the whole text. Main passes the result straight to its printing function, and
// the temporary lives until that call is over.
std::string versionText() {
    return "tavmeli-cli " + ProgramVersion{}.shortText() +
           "\nCopyright (c) 2026 The Tavmeli developers\nMIT License\n\n" + std::string(kLicence);
}

}  // namespace tavmeli::cli
