// The fixed texts of view 1's text screens, legends, agenda, day list and
// pickers, exactly as the program shows them (blanks included). The captions
// and tool tips that the window sets up itself are in view1/View1Texts.h.
#pragma once
#include <array>
#include <string_view>

namespace jyx::view1texts {

// Words of a colour class 1..7 (element 0 unused).
inline constexpr std::array<std::string_view, 8> ClassWords = {
    "", "Dark green", "Medium green", "Light green", "White or mixed-color", "Light red", "Medium red", "Dark red"};
// Indexed by the same K as ClassWords and symmetric around 4: classes 1 and 7 are both strong, 3
// and 5 both light. The two arrays have to stay in step, since ClassSentence reads them side by
// side.
inline constexpr std::array<std::string_view, 8> StrengthWords = {
    "", "strong", "moderate", "light", "variable", "light", "moderate", "strong"};

// Pieces of the class sentence of screen 1.
inline constexpr std::string_view IsA = " is a ";
// Used for classes 1..3; the "which means" form serves 4..7. Each has to run on grammatically into
// the meaning that follows, so the wording of both parts changes together.
inline constexpr std::string_view DayForItemMeaning = " day for this item, meaning that ";
inline constexpr std::string_view DayForItemWhich = " day for this item, which means ";
// The month forms differ from the day forms in one word and follow the same split by class.
inline constexpr std::string_view MonthForItemMeaning = " month for this item, meaning that ";
inline constexpr std::string_view MonthForItemWhich = " month for this item, which means ";
// An array even with one piece, so that it passes through the same append as the longer texts. The
// final blank separates it from the colour word that opens the next sentence.
inline constexpr std::array<std::string_view, 1> EasyMeaning = {"you want an easy way to deal with it. "};
// Pieces are joined as they stand: without the blank after "or a" the text would read
// "acombination".
inline constexpr std::array<std::string_view, 2> MixedMeaning = {"it may be easy or challenging to deal with, or a ",
                                                                 "combination of both, or neither. "};
inline constexpr std::array<std::string_view, 2> HardMeaning = {"it is challenging to deal with, or you ",
                                                                "may be more demanding towards it. "};
// Stands between a class word and a strength word, as in "Dark green indicates a strong effect."
inline constexpr std::string_view IndicatesA = " indicates a ";
inline constexpr std::string_view EffectEnd = " effect.";

// The group paragraphs of screen 1.
inline constexpr std::array<std::string_view, 5> EasyParagraph = {
    "Less effort is needed to attain results, or there is a ", "desire to attain more with less effort. ",
    "An easy-going attitude and relaxed state ", "is the right approach for the item, otherwise ",
    "problems may arise."};
// Only class 4 needs separate day and month paragraphs, because this text names the day. The easy
// and hard paragraphs name neither and serve both.
inline constexpr std::array<std::string_view, 3> MixedDayParagraph = {
    "If the day is white due to no influences, not much can be gained ",
    "in dealing with the item. Mixed colors requires a balance of ", "ease and effort according to the influences. "};
// Differs from the day paragraph only in "color" for "day"; a change to the rest belongs in both.
inline constexpr std::array<std::string_view, 3> MixedMonthParagraph = {
    "If the color is white due to no influences, not much can be gained ",
    "in dealing with the item. Mixed colors requires a balance of ", "ease and effort according to the influences. "};
inline constexpr std::array<std::string_view, 5> HardParagraph = {
    "More effort is required for best results. Stress and tension ",
    "is higher, but if properly handled, can be constructive ", "Positive aggressiveness and determined attitude ",
    "is the right approach for the item, otherwise ", "problems may arise."};

// Drawn at x 6 with the item name in a separate label at x 55, so a longer text would run into the
// name.
inline constexpr std::string_view ItemLabel = "Item: ";
// Two blanks, to match the gap before the year, where a plain comma and blank meet the sign blank
// of the number.
inline constexpr std::string_view HeadingComma = ",  ";

// Influence screens, rows of the agenda, the legend and the day list.
inline constexpr std::string_view EasyWith = "Easy with ";
// Ends in a blank because the first keyword follows directly.
inline constexpr std::string_view ChallengedBy = "Challenged by ";
inline constexpr std::string_view And = " and ";
// The leading blank follows the item name and the trailing one comes before the keyword list, so
// neither neighbour adds its own.
inline constexpr std::string_view InfluencedEasy = " may be influenced in an easy way by: ";
inline constexpr std::string_view InfluencedHard = " may be influenced in a challenging way by: ";
// Printed as the heading above the related items, chosen by the same easy or challenging answer as
// the sentence.
inline constexpr std::string_view RelatedEasy = "Related Easy Influences:";
inline constexpr std::string_view RelatedHard = "Related Challenging Influences:";
// The leading blank separates it from the full stop of the keyword list. There is none at the end,
// because both warnings begin with one.
inline constexpr std::string_view PotentialFor = " Potential for";
// Chosen when a transit meets natal Mars, or when Mars meets natal Mars on a day or in a
// progression.
inline constexpr std::string_view AccidentsWarning = " irritability, rashness, anger, arguments and accidents.";
// Chosen when moving Mars meets a natal planet other than Mars, on a day or in a progression.
inline constexpr std::string_view ArgumentsWarning = " irritability, rashness, anger and arguments.";
inline constexpr std::string_view NeutralNoInfluences = "Neutral - No Influences";
inline constexpr std::string_view AgendaWord = "AGENDA";

// Hover legend: the two word lines and the strength word of a class.
inline constexpr std::array<std::string_view, 8> LegendLine1 = {"",
                                                                " Easy-going, laid-back attitude",
                                                                " Easy-going, laid-back attitude",
                                                                " Easy-going, laid-back attitude",
                                                                " Neutral",
                                                                " Challenging attitude, stress",
                                                                " Challenging attitude, stress",
                                                                " Challenging attitude, stress"};
// Classes 1..3 share one text and 5..7 another, as in LegendLine1, so within a colour only
// LegendStrength tells the classes apart.
inline constexpr std::array<std::string_view, 8> LegendLine2 = {
    "", " Less effort", " Less effort", " Less effort", " Mixed ease and challenge", " More effort", " More effort",
    " More effort"};
// The same order as StrengthWords, with capitals because these words stand alone instead of inside
// a sentence.
inline constexpr std::array<std::string_view, 8> LegendStrength = {"",         "Strong",   "Moderate", "Light",
                                                                   "Variable", "Light",    "Moderate", "Strong"};
inline constexpr std::string_view LegendInfluence = "influence";

// Item pickers.
inline constexpr std::string_view ItemClassHeading = " Item Class:  ";
// Both headings have one blank in front and two after the colon.
inline constexpr std::string_view CurrentItemCategoryHeading = " Current Item Category:  ";
// The tooltip texts in this group carry two blanks at each end as part of the shown text; keep
// them when rewording.
inline constexpr std::string_view CurrentItemTooltip = "  Current Item  (Press F1 for Tip)  ";
inline constexpr std::string_view CurrentNameTooltip = "  Current Name  (Press F1 for Tip)  ";
inline constexpr std::string_view SideWindowTooltip =
    "  Left-Click/Right-Click to show/hide Names Pictures and Database Sidebar  ";
inline constexpr std::string_view StackCaption = "Stack";
inline constexpr std::string_view Calendar1Caption = "Calendar 1";
inline constexpr std::string_view Calendar2Caption = "Calendar 2";
inline constexpr std::string_view CalendarComparison = "Calendar Comparison";
inline constexpr std::string_view CompareTooltip = "  Calendar Comparison (Press F1 for Tip)  ";
inline constexpr std::string_view CompareCloseTooltip = "  Close Calendar Comparison  ";
inline constexpr std::string_view ClickForCategoryList = "Click for Category List";
inline constexpr std::string_view ComboItemTipName = "PicComboItem";
inline constexpr std::string_view ComboCatTipName = "PicComboCat";

// Tip balloons of the two labels.
inline constexpr std::string_view RecentItemTipName = "PicRecentItem";
inline constexpr std::string_view RecentNameTipName = "PicRecentName";

}  // namespace jyx::view1texts
