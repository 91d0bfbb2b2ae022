/*
 * Holds the tips as one ordered list and steps an index through it in a ring. The list is built
 * from literals, with golf terms put in quotation marks by a helper, and some texts carry "~"
 * marks that stay unresolved here. The stepping functions never look at the list: they rely on
 * kTipCount, so that constant and the number of texts appended must agree. The caller keeps the
 * current index and passes it in.
 */
#include "shell/tip_texts.h"

namespace {

// A term of golf slang in quotation marks.
QString q(const char *term)
{
    // Adds the quotation marks but no blanks, so the neighbouring pieces must bring their own.
    return QLatin1Char('"') + QString::fromLatin1(term) + QLatin1Char('"');
}

// Makes a QString, so that + joins the pieces; two bare literals could not be added. Latin-1 reads
// one character per byte, so an accented letter stored as UTF-8 would come out as two characters.
QString s(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

QStringList TipTexts()
{
    // Filled afresh on every call, so a caller that steps through the tips does better to keep the
    // list than to call again for each one.
    QStringList tips;
    // Only sets memory aside; the size of the list comes from the appends below. The numbers
    // between them give the index of the tip that follows, so a tip inserted midway shifts those
    // after it.
    tips.reserve(kTipCount);
    // 0
    tips << s("Pressing F1 at any time will display help for that screen.");
    // The two blanks at the end do not show, as TokenizeMarkedText trims the text first.
    tips << s("While adding or editting a round you can click on the FH column to record a Fairway Hit.  ");
    tips << s("The Parvane keeps the records of its owner and up to eight more golfers.");
    // Colour 2 applies to "green" alone. ~C0 then picks palette colour 0 rather than going back to
    // the colour before, so the layout of this tip ends with colour 0.
    tips << s("The Parvane will automatically calculate greens in regulation from putts and par entry, turning the "
              "SRP value ~C2green~C0. It can then be toggled off or on by clicking on the hole SRP.");
    // + binds tighter than <<, so the whole chain is joined first and appended as a single tip.
    // Literals side by side are merged without a blank, hence the one after "was".
    tips << s("The word ") + q("birdie") +
                s(" comes from American slang of about 1900, when anything excellent was "
                  "called a ") +
                q("bird") + s(".");
    // 5
    tips << s("Click the calendar button on the main window and pick a day to open the first round you played on "
              "or after that day.");
    tips << s("A ball that is sunk after rimming the cup went ") + q("in the back door") +
                s(". If it misses, it is called a ") + q("margarita") + s(".");
    // The first ~B turns bold on for "(B)" and the second turns it off before the full stop. The B
    // in brackets is plain text, having no "~" before it.
    tips << s("When entering a course, identify the Tee used with the Tee color at the end of the course name. "
              "eg; Sample Course ~B(B)~B.");
    tips << s("Three under par on one hole is an ") + q("albatross") + s(" in Britain and a ") + q("double eagle") +
                s(" in America.");
    tips << s("Click the button beside the Tracking Handicap Index to see the differentials that make up your "
              "index.");
    // 10
    tips << s("Every golfer keeps his own rounds and range visits. Choose Select / Delete a Golfer from the Golfers "
              "menu to change the golfer in use.");
    tips << s("The hole is 4.25 inches across. The Royal and Ancient Golf Club fixed that size in 1891.");
    tips << s("The Old Course at St Andrews is called the ") + q("home of golf") +
                s(". Fourteen of its holes share seven double greens.");
    tips << s("Early golf balls were leather pouches stuffed with boiled feathers, known as the ") + q("featherie") +
                s(".");
    tips << s("Around 1848 the ") + q("gutty") + s(", a ball of hardened gutta-percha sap, replaced the featherie.");
    // 15
    tips << s("Under the Rules of Golf a player may carry no more than 14 clubs during a round.");
    // The command and menu names are plain text here, so renaming a command means changing its tip
    // by hand.
    tips << s("Use Backup Data on the File menu to copy your data files to another folder; Restore Data brings "
              "them back.");
    tips << s("The word ") + q("caddie") + s(" is thought to come from the French ") + q("cadet") +
                s(", a younger son.");
    tips << s("The Rounds List can be narrowed to a range of dates, to one course or to tournament rounds with its "
              "filter.");
    tips << s("In 1971 astronaut Alan Shepard hit two golf balls on the Moon with a six-iron head fitted to a "
              "sampling tool.");
    // 20
    tips << s("The first Open Championship was played at Prestwick in 1860 and won by Willie Park Sr.");
    tips << s("The winner of the Masters has received a ") + q("green jacket") + s(" since 1949.");
    tips << s("Golfers shout ") + q("fore") + s(" to warn the players ahead; the cry probably comes from ") +
                q("forecaddie") + s(".");
    tips << s("A ") + q("mulligan") +
                s(" is a second try at a poor shot, allowed only in friendly games and never "
                  "under the Rules of Golf.");
    tips << s("The dimples on a golf ball cut its drag and give it lift, so it flies far farther than a smooth "
              "ball.");
    // 25
    tips << s("In early British golf ") + q("bogey") +
                s(" meant the score a good player should make on a hole; "
                  "today it means one over par.");
    tips << s("The Ryder Cup was first played in 1927, between professionals of Great Britain and the United "
              "States.");
    tips << s("Jack Nicklaus won 18 major professional championships, more than any other player.");
    tips << s("In 1930 Bobby Jones won the Open and Amateur championships of both Britain and the United States "
              "in one year.");
    tips << s("A ") + q("gimme") +
                s(" is a short putt that the other players agree to count as holed without it "
                  "being played.");
    // 30
    tips << s("A ") + q("links") + s(" course lies on sandy ground between the sea and the farmland behind it.");
    tips << s("The golfer's ") + q("par") +
                s(" is borrowed from the stock exchange, where it means the normal "
                  "value of a share.");
    tips << s("Tiger Woods won the 1997 Masters by 12 strokes at the age of 21.");
    tips << s("Mary, Queen of Scots, is said to have played golf in 1567, days after the death of her husband.");
    tips << s("In 1457 the Scottish Parliament banned golf because it kept men from their archery practice.");
    // 35
    tips << s("Gene Sarazen made the ") + q("sand wedge") +
                s(" popular in 1932 by soldering extra metal onto the "
                  "sole of a niblick.");
    tips << s("A ") + q("Texas wedge") + s(" is a putter played from off the green.");
    tips << s("In 2001 Annika Sorenstam became the first woman to shoot 59 in an LPGA tournament.");
    tips << s("Al Geiberger shot the first 59 of the PGA Tour at the 1977 Memphis Classic.");
    tips << s("The trophy of the Open Championship is the ") + q("Claret Jug") +
                s("; its proper name is the Golf Champion Trophy.");
    // 40
    tips << s("Walking an eighteen-hole course covers several miles, more when the ball strays from the fairway.");
    tips << s("The ") + q("yips") + s(" is a sudden nervous twitch that spoils short putts.");
    tips << s("The Royal and Ancient Golf Club of St Andrews was founded in 1754 as the Society of St Andrews "
              "Golfers.");
    tips << s("An ") + q("eagle") + s(" is two strokes under par on one hole.");
    tips << s("A ") + q("condor") + s(" is four under par on one hole, such as a hole in one on a par 5.");
    // 45
    tips << s("The United States Golf Association was founded in 1894.");
    // Index 46, the last. A tip added after it needs kTipCount raised too, or NextTipIndex wraps
    // to 0 before reaching it.
    tips << s("Before wooden tees golfers teed the ball on a small mound of wet sand, taken from a box beside the "
              "tee.");
    return tips;
}

// Expects an index from 0 to 46 and returns the new one; the caller's own variable is unchanged.
int NextTipIndex(int index)
{
    ++index;
    // 45 gives 46, while 46 becomes 47 and wraps to 0. Only the upper end is checked.
    return index > kTipCount - 1 ? 0 : index;
}

int PreviousTipIndex(int index)
{
    --index;
    // 1 gives 0, while 0 becomes -1 and wraps to 46. Only the lower end is checked, so an index of
    // 48 would give 47, which is past the last tip.
    return index < 0 ? kTipCount - 1 : index;
}
