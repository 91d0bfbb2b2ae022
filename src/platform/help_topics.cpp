// The help topics of the program's windows and menus, by help context number.
#include "platform/help.h"

namespace {

// One row of the table below, filled by position: number, title, body. Title and body have the
// same type, so swapping them still compiles and would put the whole body, tags and all, into the
// heading and the index. The pointers refer to string literals, which last as long as the program,
// so a row owns nothing and needs no cleanup.
struct Text {
    // The number under which RegisterHelpTopic files the text, and the one that contents links
    // carry: 405 is reached as "help:405". It has to be above 0, since HelpContextOf passes over
    // smaller values and 0 stands for the contents page. It also has to be unique in the table,
    // because a second row with the same number would replace the first without any message.
    int context;
    // Plain text, not markup: HelpPageHtml escapes it for the heading and the contents list, and
    // the index shows it as a row. The index filter searches titles only, never bodies, so the
    // words a user may look for belong here. Typing "range" finds "Range practice" and "Viewing
    // range practice", while "slope" finds no built-in topic although several bodies mention it.
    const char *title;
    // Markup that HelpPageHtml puts into the page unescaped, so a literal ampersand or angle
    // bracket has to be written as an entity. The page adds the Contents link, the heading and the
    // html and body tags around it, so the text starts directly with its first paragraph. A link
    // to "help:410" in a body would open that topic in the same window.
    const char *html;
};

// Adding a row is enough to add a topic, since the loop below takes the size from the array. Row
// order does not affect the display: the contents page goes by number and the index by title.
// Neighbouring literals are joined with nothing between them, so a line broken inside a sentence
// needs its space before the closing quote, as in "9 or 18 " followed by "holes". Limits named in
// the prose, such as SLOPE 55 to 155, are plain text and do not follow a change in the code that
// applies them.
const Text kTopics[] = {
    {405, "The main window",
     "<p>The main window shows the golfer in use, his Tracking Handicap Index, whether he plays 9 or 18 "
     "holes, the number of rounds on file and the time of day. Every part of the diary opens from its menus:</p>"
     "<ul><li><b>File</b>: print a blank or course score card, back up and restore your data, exit.</li>"
     "<li><b>Add</b>: a round, a course, a visit to the driving range or a golfer.</li>"
     "<li><b>View</b> and <b>Edit</b>: rounds, the rounds list, round notes, courses, the course and phone "
     "lists, range practice and the calendar.</li>"
     "<li><b>Stats</b>: trends, score distribution, averages, holes in one and the handicap figures.</li>"
     "<li><b>Golfers</b>: add a golfer, or select or delete one.</li></ul>"
     "<p>While another window is open the main window waits; close that window to come back. "
     "Press F1 in any window for help on it.</p>"},
    {410, "Adding a round",
     "<p>Pick the course you played from the course list first, then click the date button and pick the "
     "day in the calendar: the card shows the index in force on that day and your course handicap.</p>"
     "<p>Type the strokes of each hole in the first column and the putts in the second. A complete number "
     "moves on to the next hole by itself; Enter and the arrow keys move between holes. Strokes must be "
     "more than putts. Click the marks of a hole (fairway hit, sand, save, penalties) to set them, and "
     "click a hole's note button to write a note for it.</p>"
     "<p>Enter the course rating, SLOPE, fee and round notes, tick Tournament for a tournament round, and "
     "click <b>Save</b>. The round is stored, its handicap differential computed and your index brought up "
     "to date.</p>"},
    {415, "Adding a course",
     "<p>Type the course's name, address, phone numbers, fee and notes, then its course rating and SLOPE "
     "(55 to 155). Enter moves from field to field.</p>"
     "<p>In the hole grid type the stroke index (Hcp), the yards and the par of every hole. A complete "
     "value moves on by itself; Enter and the arrow keys move along a column. Out, In and Total are added "
     "up as you type. Click <b>Save</b> to store the course; the course table stays in name order.</p>"},
    {420, "Range practice",
     "<p>Log a visit to the driving range: click the date button to pick the day, then type the balls "
     "hit with drivers and with irons and what the visit cost. The total is counted for you. "
     "<b>Save</b> stores the visit; the list shows every visit in date order with its sums.</p>"},
    {422, "Golfers",
     "<p>Besides the owner of the diary, up to eight more golfers can keep their own rounds and range "
     "visits. To add one, type the name, choose sex and whether the golfer plays 9 or 18 holes, and add "
     "the golfer. To work with another golfer's records, select the golfer and click <b>Apply</b>; the "
     "main window then shows that golfer. A golfer can be deleted with his files.</p>"},
    {425, "Viewing and editing courses",
     "<p>Choose a course in the course picker to show it. <b>Edit</b> unlocks its fields for changes; "
     "<b>Save</b> stores them and <b>Delete</b> removes the course shown. <b>Print</b> prints the course "
     "card. Closing the window with unsaved changes asks whether to save them.</p>"},
    {430, "Viewing and editing rounds",
     "<p>The round list beside the card shows every round of the golfer in date order; choose one to put it "
     "on the card. Change strokes, putts, marks, notes or the round's figures and click <b>Save</b> to "
     "store them; <b>Delete</b> removes the round shown. <b>Print</b> prints the round's score card. "
     "Moving to another round or closing the window with unsaved changes asks whether to save them.</p>"},
    {435, "Viewing range practice",
     "<p>The range window lists every visit to the driving range in date order, with the balls hit and "
     "the costs added up. Choose a visit to show it; <b>Delete</b> removes the visit chosen.</p>"},
    {440, "The rounds list",
     "<p>The rounds list shows the rounds of the period and course chosen in the filter, with their "
     "summaries and the best round. Double-click a round, or choose it and click <b>View</b>, to open it "
     "on the card. <b>Filter</b> chooses other dates or another course; <b>Print</b> prints the list "
     "with the summaries and your range practice.</p>"},
    {442, "Round notes",
     "<p>Choose a course to list the notes you wrote for your rounds there, with each round's date and "
     "score; <b>View</b> shows the list ready to print.</p>"},
    {445, "The round filter",
     "<p>The filter chooses the rounds that an analysis window works with: a first and a last date (click "
     "the From and To buttons to pick them in the calendar, or use the month and year buttons), a course "
     "or all courses, and whether only tournament rounds count. <b>Apply</b> recomputes the window with "
     "the rounds chosen; <b>Cancel</b> keeps what it showed.</p>"},
    {448, "The calendar",
     "<p>The calendar shows one month. Days on which you played a round are marked green; <b>Today</b> "
     "jumps to the current month and marks today red. Use the scroll bar to move a month (or a year) at a "
     "time and click a day to pick it. Opened from the main window, a click on a day opens the round "
     "played on or after that day.</p>"},
    {450, "Score distribution by par",
     "<p>For the rounds chosen in the filter this window counts how your holes ended on par 3, par 4 and "
     "par 5 holes: eagles, birdies, pars, bogeys, double bogeys and worse, as numbers and as a graph. "
     "<b>Print</b> prints the report.</p>"},
    {455, "Trend analysis",
     "<p>These windows follow your game round by round or hole by hole: the score relative to par (SRP), "
     "putts, fairways hit and greens in regulation, as graphs over the rounds chosen in the filter. "
     "<b>Print</b> prints the report.</p>"},
    {457, "Tracking average SRP",
     "<p>The tracking average compares every round with your earlier rounds on the same course: the "
     "graph shows each round's score relative to par beside the course average at that time.</p>"},
    {458, "The Tracking Handicap Index",
     "<p>The Tracking Handicap Index is computed from the handicap differentials of your most recent "
     "rounds (the best of up to the last 20), following the formulas of the USGA Handicap System, and "
     "lowered when exceptional tournament scores call for it. At least five rounds are needed. The history "
     "graph shows how the index moved from round to round.</p>"
     "<p>The index only monitors your play; it does not replace the handicap index issued by a golf "
     "club.</p>"},
    {459, "Course handicaps",
     "<p>The table shows your course handicap for every course on file: your index times the course's "
     "SLOPE divided by 113, rounded.</p>"},
    {460, "Performance by handicap differential",
     "<p>This window sets each round's handicap differential beside its score relative to par, for the "
     "rounds chosen in the filter, so you can see which rounds counted for your index.</p>"},
    {505, "Using help",
     "<p>Press F1 in any window to read about that window. Choose <b>Contents</b> at the top of a topic to "
     "see the list of all topics, and click a topic to open it.</p>"},
    {515, "Printing a score card",
     "<p>Print a blank score card, or the card of a course: choose the course, pick the date with the date "
     "button, and click <b>Print</b>. The print dialog asks for the printer and the number of copies.</p>"},
    {517, "The course list",
     "<p>The course list shows every course on file with its rating, SLOPE, par, yards and fee, ready to "
     "print. <b>Print</b> asks for the printer and the number of copies.</p>"},
    {525, "Current course averages",
     "<p>For every course you have played, the average score relative to par of your recent rounds "
     "there.</p>"},
    {530, "The handicap calculator",
     "<p>Type a course's SLOPE to see the course handicap that your current index gives on it.</p>"},
    {599, "Technical support",
     "<p>If the program does not behave as this help describes, or a data file is reported as damaged, "
     "write to support@parvane.org. Please say what you did, what the program showed, and attach the "
     "data file the message names if you can.</p>"},
    {989, "Backing up and restoring your data",
     "<p><b>Backup Data</b> copies all your data files (the files ending in .dat in the data folder) into "
     "a folder you choose, for example on a USB stick. <b>Restore Data</b> copies them back from such a "
     "folder, replacing the data you have now, and loads them.</p>"},
    {999, "The backup and restore windows",
     "<p>Choose the folder to back up into, or to restore from, and click the button. The window tells you "
     "when the copy is done. Close the window to return to the main window.</p>"},
    {1000, "Restoring data",
     "<p>A restore replaces <b>all</b> the data in the diary (courses, golfers, rounds, notes, range "
     "visits and settings) with the copies in the folder you chose. Answer No unless that folder holds the "
     "backup you want.</p>"},
};

} // namespace

// Topics() calls this once, on the first use of the registry and with its own flag already set, so
// the calls back into it from RegisterHelpTopic find the map ready. That puts these texts in
// before a window's own topic is stored, and the window's version wins for a shared number.
// Calling this again later would write the built-in texts back over such replacements.
void RegisterStandardHelpTopics()
{
    // fromUtf8 decodes each literal into a QString of its own, so the registry keeps no pointer
    // into the table. The literals therefore have to reach the program as UTF-8; a character
    // outside ASCII in another encoding would come out garbled. Rows are stored from top to
    // bottom, each under its own number, and the map puts them in order.
    for (const Text &topic : kTopics)
        RegisterHelpTopic(topic.context, QString::fromUtf8(topic.title), QString::fromUtf8(topic.html));
}
