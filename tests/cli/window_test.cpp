// compsel-select answers what the window lists: for a table of criteria,
// models, presets and conditions (SI and IP, cooling and heating, heat
// pumps), the command's CSV lines equal the window's list cell for cell, and
// its performance table the window's. Both run on the same copy of the
// sample catalogue; the command as a program of its own.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "csv.h"
#include "fixture_database.h"
#include "mainwindow.h"
#include "names.h"
#include "selection/default_point.h"
#include "startup.h"
#include "window_helpers.h"

namespace {

using Options = QMap<QString, QString>;
using Rows = QList<QStringList>;

// Chooses the item showing the text; false when the combo box has none.
bool choose(MainWindow& w, const char* combo, const QString& text)
{
    auto* box = child<QComboBox>(&w, combo);
    const int index = box->findText(text);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

void click(MainWindow& w, const char* button)
{
    child<QAbstractButton>(&w, button)->click();
}

// The window's list: the cells of every filled line.
Rows listed(MainWindow& w)
{
    // Reads rows from the top and stops at the first row whose first cell is empty, so blank rows
    // the table keeps below the results are left out; a blank row in the middle would also end the
    // list.
    const auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
    Rows rows;
    for (int r = 0; r < list->rowCount() && !cell(list, r, 0).isEmpty(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << cell(list, r, c);
        rows << cells;
    }
    return rows;
}

// The performance table as the command writes it: the evaporating headings,
// then each condensing heading with its row of values.
Rows performanceTable(MainWindow& w)
{
    const auto* table = child<QTableWidget>(&w, "tableWidget_xingnengbiao");
    Rows rows;
    // Row 1 is read from column 1, leaving out the corner cell, so it gives 8 headings; rows 2 to
    // 8 are read from column 0 and give 9 cells each. This matches runCommand(), which drops field
    // 0 of the table's first line. Row 0 is not read.
    for (int r = 1; r <= 8; ++r) {
        QStringList cells;
        for (int c = r == 1 ? 1 : 0; c <= 8; ++c)
            cells << cell(table, r, c);
        rows << cells;
    }
    return rows;
}

// Button i here belongs to entry i of the standards and presets lists below: GB, AHRI and EN go to
// the three standard buttons in this order, and freezing, chilled and ac to the three preset
// buttons.
const char* const kStandardButtons[] = {"radioButton_zhongguo", "radioButton_meiguo", "radioButton_ouzhou"};
const char* const kPresetButtons[] = {"pushButton_lengdong", "pushButton_lengcang", "pushButton_kongtiao"};

// The preset, standard and conditions a case gives, as a user sets them.
void setStandard(MainWindow& w, const Options& o)
{
    const QStringList standards = {QStringLiteral("GB"), QStringLiteral("AHRI"), QStringLiteral("EN")};
    if (o.contains(QStringLiteral("standard")))
        click(w, kStandardButtons[standards.indexOf(o.value(QStringLiteral("standard")))]);
}

void setPresetAndConditions(MainWindow& w, const Options& o)
{
    const QStringList presets = {QStringLiteral("freezing"), QStringLiteral("chilled"), QStringLiteral("ac")};
    if (o.contains(QStringLiteral("preset")))
        click(w, kPresetButtons[presets.indexOf(o.value(QStringLiteral("preset")))]);
    // The preset is clicked first and these fields are set afterwards, so an explicit value
    // overrides the preset's. In the "chilled preset then conditions" case the window ends with
    // superheat 12.5, not the preset's value.
    const std::pair<const char*, const char*> fields[] = {{"te", "doubleSpinBox_zhengfawendu"},
                                                          {"tc", "doubleSpinBox_lengningwendu"},
                                                          {"sh", "doubleSpinBox_guoredu"},
                                                          {"sc", "doubleSpinBox_guolengdu"}};
    for (const auto& [option, box] : fields) {
        if (o.contains(QLatin1String(option)))
            child<QDoubleSpinBox>(&w, box)->setValue(o.value(QLatin1String(option)).toDouble());
    }
}

// A criteria search as a user makes it in the window.
bool searchInWindow(MainWindow& w, const Options& o)
{
    auto* group = child<QGroupBox>(&w, "groupBox_xinghao");
    // setChecked() alone emits toggled but not clicked, so clicked is emitted by hand to reach the
    // handlers tied to the user's click and put the window into criteria search.
    group->setChecked(false);
    emit group->clicked(false);
    setStandard(w, o);
    // Resolves the command-line value through the same item list the command uses, so the window
    // gets the text the command resolves. A missing option means All; a name that is not found
    // gives an empty text, and choose() then looks for that.
    const auto key = [&](const char* option, const criteria::Items& items) {
        return cli::itemNamed(items, o.value(QLatin1String(option), QStringLiteral("All"))).value_or(QString());
    };
    // The application comes first because changing it refills the refrigerant list, which the
    // criteria test checks item for item; choosing the refrigerant before it would be undone.
    if (!choose(w, "comboBox_yingyonglingyu", key("application", criteria::applicationFields())))
        return false;
    if (o.contains(QStringLiteral("refrigerant")) && !choose(w, "comboBox_zhilengji", o.value("refrigerant")))
        return false;
    // Both speed boxes start ticked. Clicking the other one unticks it and leaves only the
    // requested speed type: "fixed" unticks the variable box, "variable" unticks the fixed box.
    if (o.value(QStringLiteral("speed-type")) == QLatin1String("fixed"))
        click(w, "checkBox_bianpin");
    if (o.value(QStringLiteral("speed-type")) == QLatin1String("variable"))
        click(w, "checkBox_dingpin");
    // Supply, voltage and phase are chosen after the speed type, because the speed boxes refill
    // the supply and voltage lists.
    const std::pair<const char*, const char*> combos[] = {
        {"supply", "comboBox_zs"}, {"voltage", "comboBox_dy"}, {"phase", "comboBox_xs"}};
    for (const auto& [option, combo] : combos) {
        if (o.contains(QLatin1String(option)) && !choose(w, combo, o.value(QLatin1String(option))))
            return false;
    }
    // The compressor type is resolved through the same item lookup as the application.
    if (o.contains(QStringLiteral("type")) && !choose(w, "comboBox_yasuojileixing", key("type", criteria::compressorTypes())))
        return false;
    // Any duty other than "heating" selects the cooling-capacity button.
    if (o.contains(QStringLiteral("duty")))
        click(w, o.value(QStringLiteral("duty")) == QLatin1String("heating") ? "radioButton_zhireliang"
                                                                             : "radioButton_zhilengliang");
    // Capacity and tolerance are taken as plain numbers in the units already active, which is why
    // IP is switched on before this call; the "freezing by capacity, IP" case gives 17060 in
    // BTU/h.
    if (o.contains(QStringLiteral("capacity")))
        child<QDoubleSpinBox>(&w, "doubleSpinBox_lengliang")->setValue(o.value("capacity").toDouble());
    if (o.contains(QStringLiteral("tolerance")))
        child<QDoubleSpinBox>(&w, "doubleSpinBox_lengliang_fudong")->setValue(o.value("tolerance").toDouble());
    // The preset and conditions are applied after the start button, on the search the window has
    // already run. The command receives the same options in one call.
    click(w, "pushButton_xuanxingstart");
    setPresetAndConditions(w, o);
    return true;
}

// A model chosen in the window, its line of the refrigerant clicked.
bool chooseModelInWindow(MainWindow& w, const QString& model, const Options& o)
{
    setStandard(w, o);
    if (!choose(w, "comboBox_xinghao", model))
        return false;
    // Only when a refrigerant is given: the first listed line whose column 1 equals it is clicked.
    // If no line matches, the case fails.
    if (o.contains(QStringLiteral("refrigerant"))) {
        auto* list = child<QTableWidget>(&w, "tableWidget_liebiao");
        const Rows rows = listed(w);
        int row = 0;
        while (row < rows.size() && rows[row][1] != o.value(QStringLiteral("refrigerant")))
            ++row;
        if (row == rows.size())
            return false;
        // A real mouse click at the centre of the line's first cell, so the window's own click
        // handling chooses the line and sets its current row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    }
    // The quantity first: its button loads the row details again, which
    // gives the condition class back to the line's own.
    if (o.contains(QStringLiteral("grid"))) {
        // Maps the grid option to the button that shows that quantity in the performance table.
        const QMap<QString, const char*> buttons = {{"capacity", "pushButton_xingnengbiao_zhilengliang"},
                                                    {"power", "pushButton_xingnengbiao_yasuojigonglv"},
                                                    {"current", "pushButton_xingnengbiao_dianliu"},
                                                    {"massflow", "pushButton_xingnengbiao_zhiliangliuliang"}};
        click(w, buttons.value(o.value(QStringLiteral("grid"))));
    }
    // The preset and conditions come after the line click and the grid button, for the reason
    // given above.
    setPresetAndConditions(w, o);
    // The speed is set last, after the conditions.
    if (o.contains(QStringLiteral("speed")))
        child<QSpinBox>(&w, "spinBox_zhuansu")->setValue(o.value(QStringLiteral("speed")).toInt());
    return true;
}

// The command's CSV: the list (without its heading line) and, after an
// empty line, the performance table (without its corner cell).
struct CommandAnswer {
    // Stays -1 when the program does not finish within the time limit; the caller's exit-code
    // check then fails with an empty error text.
    int exitCode = -1;
    // The fields of the output's first line, the list heading, which is kept apart from the
    // compared lines.
    QStringList headings;
    Rows lines;
    Rows table;
    QString errors;
};

// Runs the built program named by COMPSEL_SELECT. CSV format and the given database are always
// appended after the case's own arguments.
CommandAnswer runCommand(const QStringList& arguments, const QString& database)
{
    QProcess process;
    process.start(QStringLiteral(COMPSEL_SELECT),
                  arguments + QStringList{QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--db"), database});
    CommandAnswer answer;
    // Waits at most 60 s. On a timeout the default answer is returned untouched.
    if (!process.waitForFinished(60000))
        return answer;
    answer.exitCode = process.exitCode();
    answer.errors = QString::fromUtf8(process.readAllStandardError());
    // A trailing newline gives a final empty string. It only sets inTable and adds no line.
    const QStringList text = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    bool inTable = false;
    for (int i = 0; i < text.size(); ++i) {
        // Any empty line switches parsing to the performance table, not only the first one.
        if (text[i].isEmpty()) {
            inTable = true;
            continue;
        }
        // A line that cannot be parsed becomes a one-field placeholder instead of being dropped,
        // so the later comparison fails visibly.
        const QStringList fields = cli::csvFields(text[i]).value_or(QStringList{QStringLiteral("unreadable line")});
        if (i == 0)
            answer.headings = fields;
        else if (inTable)
            answer.table << (answer.table.isEmpty() ? QStringList(fields.mid(1)) : fields);
        else
            answer.lines << fields;
    }
    return answer;
}

// The conditions the command settled on (its JSON answer) against those the
// window's fields show, and its preset against the window's condition class.
void compareConditions(MainWindow& w, const QStringList& arguments, const QString& database)
{
    // Runs the same arguments again, this time asking for JSON. QVERIFY returns from this function
    // on failure and marks the test as failed.
    QProcess process;
    process.start(QStringLiteral(COMPSEL_SELECT),
                  arguments + QStringList{QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--db"), database});
    QVERIFY(process.waitForFinished(60000));
    // A missing "conditions" key gives an empty object, whose values read as 0 and an empty
    // string, so the comparisons below would fail rather than pass silently.
    const QJsonObject conditions =
        QJsonDocument::fromJson(process.readAllStandardOutput()).object().value(QStringLiteral("conditions")).toObject();
    const std::pair<const char*, const char*> fields[] = {{"evaporating", "doubleSpinBox_zhengfawendu"},
                                                          {"condensing", "doubleSpinBox_lengningwendu"},
                                                          {"superheat", "doubleSpinBox_guoredu"},
                                                          {"subcooling", "doubleSpinBox_guolengdu"}};
    for (const auto& [key, box] : fields)
        QCOMPARE(conditions.value(QLatin1String(key)).toDouble(), child<QDoubleSpinBox>(&w, box)->value());
    const QStringList presets = {QStringLiteral("freezing"), QStringLiteral("chilled"), QStringLiteral("ac")};
    // The condition class's integer value minus one indexes the list: 1 matches freezing, 2
    // chilled and 3 ac. Any other value gives an empty string.
    QCOMPARE(conditions.value(QStringLiteral("preset")).toString(), presets.value(int(w.conditionClass()) - 1));
}

QStringList commandArguments(const QString& command, const QString& model, const Options& o)
{
    // The command name comes first, then the model when one is given, then every option as "--key
    // value" in QMap's sorted key order. For example, MODEL-H1 with {grid: capacity, refrigerant:
    // R22} gives: model MODEL-H1 --grid capacity --refrigerant R22.
    QStringList arguments{command};
    if (!model.isEmpty())
        arguments << model;
    for (auto it = o.cbegin(); it != o.cend(); ++it)
        arguments << QLatin1String("--") + it.key() << it.value();
    return arguments;
}

}  // namespace

class CommandAndWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void commandListsWhatTheWindowLists_data()
    {
        // A data row with an empty model runs a criteria search on both sides; any other value
        // runs a model selection.
        QTest::addColumn<QString>("model");  // empty: a criteria search
        QTest::addColumn<Options>("options");
        const auto search = [](const char* name, const Options& o) { QTest::newRow(name) << QString() << o; };
        const auto model = [](const char* name, const char* m, const Options& o) {
            QTest::newRow(name) << QString::fromLatin1(m) << o;
        };
        search("everything, SI", {});
        search("everything, IP", {{"units", "ip"}});
        search("commercial R410A fixed 50 Hz", {{"application", "Commercial Air-Conditioning"},
                                                {"refrigerant", "R410A"}, {"speed-type", "fixed"}, {"supply", "50"}});
        search("variable DC 200V, IP", {{"speed-type", "variable"}, {"supply", "DC"}, {"voltage", "DC 200V"},
                                        {"units", "ip"}});
        search("freezing by capacity, IP", {{"application", "Refrigeration (LT)"}, {"refrigerant", "R404A"},
                                            {"capacity", "17060"}, {"tolerance", "50"}, {"units", "ip"}});
        // Names the application by a Chinese key text, like those applicationKey() returns,
        // instead of an English name. Both the window and the command resolve it through
        // itemNamed.
        search("heat pump heating", {{"application", "热泵应用"}, {"refrigerant", "R410A"}});
        search("heat pump cooling, AHRI", {{"application", "Heat Pump"}, {"duty", "cooling"}, {"standard", "AHRI"}});
        search("heat pump heating by capacity, IP", {{"application", "Heat Pump"}, {"capacity", "40000"},
                                                     {"tolerance", "30"}, {"units", "ip"}});
        search("drying, EN, IP", {{"application", "Drying"}, {"standard", "EN"}, {"units", "ip"}});
        search("chilled preset then conditions", {{"application", "Commercial Air-Conditioning"},
                                                  {"preset", "chilled"}, {"sh", "12.5"}});
        search("air-conditioning preset on what the form shows", {{"application", "Commercial Air-Conditioning"},
                                                                  {"preset", "ac"}});
        search("conditions, SI", {{"te", "-5"}, {"tc", "45"}, {"sh", "8"}, {"sc", "3"}});
        search("conditions, IP", {{"application", "Commercial Air-Conditioning"}, {"refrigerant", "R32"},
                                  {"te", "40"}, {"tc", "120"}, {"sh", "15"}, {"sc", "5"}, {"units", "ip"}});
        search("tropical three-phase, EN", {{"type", "Tropical"}, {"phase", "3"}, {"standard", "EN"}});
        // findText matches whole texts, so "200" picks that voltage item and not "200~220" or
        // "200~240".
        search("voltage 200", {{"voltage", "200"}});
        model("freezing model", "MODEL-L3", {});
        model("heat pump model, R22 line, capacity table", "MODEL-H1", {{"refrigerant", "R22"}, {"grid", "capacity"}});
        model("variable-speed model, chilled, mass-flow table, IP", "MODEL-K1",
              {{"refrigerant", "R32"}, {"preset", "chilled"}, {"grid", "massflow"}, {"units", "ip"}});
        model("model at other conditions, power table, AHRI", "MODEL-B2",
              {{"te", "0"}, {"tc", "50"}, {"grid", "power"}, {"standard", "AHRI"}});
        model("current table, IP", "MODEL-D1", {{"grid", "current"}, {"units", "ip"}, {"sc", "10"}});
        // Speed 60 lies between the model's speed points, so both sides must give the same values
        // in between.
        model("variable speed between speed points", "MODEL-K1",
              {{"refrigerant", "R32"}, {"speed", "60"}, {"grid", "capacity"}});
        model("variable speed at other conditions, IP", "MODEL-K3",
              {{"refrigerant", "R410A"}, {"speed", "95"}, {"te", "20"}, {"tc", "110"}, {"grid", "massflow"},
               {"units", "ip"}});
        model("variable speed, R407C line, EN", "MODEL-V2",
              {{"refrigerant", "R407C"}, {"speed", "70"}, {"standard", "EN"}, {"grid", "power"}});
    }

    void commandListsWhatTheWindowLists()
    {
        QFETCH(QString, model);
        QFETCH(Options, options);
        // One copy of the sample catalogue serves both the window and the command for this data
        // row.
        const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
        MainWindow w;
        // Switches to IP before any selection, so every value the case gives is already read in IP
        // units.
        if (options.value(QStringLiteral("units")) == QLatin1String("ip"))
            child<QAction>(&w, "action_english")->trigger();
        QVERIFY(model.isEmpty() ? searchInWindow(w, options) : chooseModelInWindow(w, model, options));
        Rows window = listed(w);
        if (options.contains(QStringLiteral("speed"))) {
            // The command gives the chosen line alone, at its speed.
            window = Rows{window.value(child<QTableWidget>(&w, "tableWidget_liebiao")->currentRow())};
        } else if (!model.isEmpty() && options.contains(QStringLiteral("refrigerant"))) {
            Rows chosen;
            for (const QStringList& row : window)
                if (row[1] == options.value(QStringLiteral("refrigerant")))
                    chosen << row;
            window = chosen;
        }
        // Without this check, two empty lists would compare equal and the case would pass without
        // testing anything.
        QVERIFY(!window.isEmpty());

        const QStringList arguments = commandArguments(model.isEmpty() ? "search" : "model", model, options);
        const CommandAnswer command = runCommand(arguments, catalogue.databasePath());
        QVERIFY2(command.exitCode == 0, qPrintable(command.errors));
        // The lines are compared cell for cell as text, so the number formatting must match as
        // well as the values.
        QCOMPARE(command.lines, window);
        // Heating capacity is headed as such exactly where the window heads it so.
        const QString windowHeading = child<QTableWidget>(&w, "tableWidget_liebiao")->horizontalHeaderItem(2)->text();
        QCOMPARE(command.headings.value(2).contains(QLatin1String("Heating")),
                 windowHeading.startsWith(QStringLiteral("制热量")));
        // The performance table is compared only when a grid quantity was requested.
        if (options.contains(QStringLiteral("grid")))
            QCOMPARE(command.table, performanceTable(w));
        // The conditions and preset are compared for every case.
        compareConditions(w, arguments, catalogue.databasePath());
    }

    // A model text that other models' names contain lists them too; the line
    // chosen brings its own condition class, the conditions stay those of the
    // first line's.
    void chosenLineOfAnotherApplication()
    {
        // KQ-10 differs from KQ-1 in its refrigerant and in the stored text 冷冻应用; the Freezing
        // class checked below comes from that line.
        FixtureRecord other = fixtureRecord(QStringLiteral("KQ-10"), QStringLiteral("R404A"));
        other.byPosition[29] = QStringLiteral("冷冻应用");
        // The database is built before the window, as init() does in the criteria test.
        const FixtureDatabase db({fixtureRecord(QStringLiteral("KQ-1"), QStringLiteral("R22")), other});
        MainWindow w;
        const Options options = {{"refrigerant", "R404A"}};
        // The text KQ-1 is also contained in KQ-10, so both lines are listed; R404A then picks the
        // KQ-10 line.
        QVERIFY(chooseModelInWindow(w, QStringLiteral("KQ-1"), options));
        QCOMPARE(w.conditionClass(), selection::ConditionClass::Freezing);
        const QStringList arguments = commandArguments(QStringLiteral("model"), QStringLiteral("KQ-1"), options);
        const CommandAnswer command = runCommand(arguments, db.databasePath());
        QCOMPARE(command.exitCode, 0);
        QCOMPARE(command.lines, Rows{listed(w).value(1)});
        compareConditions(w, arguments, db.databasePath());
    }

    // A record whose refrigerant has no fluid entry lists its stored rated
    // capacity in both.
    void recordWithoutFluidEntry()
    {
        FixtureRecord unknown = fixtureRecord(QStringLiteral("KX-1"), QStringLiteral("R600a"));
        // The list's capacity column must show this stored value, as checked below.
        unknown.byPosition[22] = 4321.0;
        const FixtureDatabase db({fixtureRecord(QStringLiteral("KA-1"), QStringLiteral("R22")), unknown});
        MainWindow w;
        QVERIFY(searchInWindow(w, {}));
        const Rows window = listed(w);
        // Both fixture records are listed, including the one whose refrigerant has no fluid entry.
        QCOMPARE(window.size(), 2);
        // The stored 4321.0 is shown as "4321", without decimals.
        QCOMPARE(window[1][2], QStringLiteral("4321"));
        const CommandAnswer command = runCommand({QStringLiteral("search")}, db.databasePath());
        QCOMPARE(command.exitCode, 0);
        QCOMPARE(command.lines, window);
    }

    // The command refuses the values the window's fields cannot hold.
    void fieldsHaveTheLimitsTheCommandChecks()
    {
        const CatalogueCopy catalogue(QStringLiteral(COMPSEL_SAMPLE_DB));
        MainWindow w;
        // Each condition box is paired with the field whose limits the command checks.
        const std::pair<const char*, selection::ConditionField> fields[] = {
            {"doubleSpinBox_zhengfawendu", selection::ConditionField::Evaporating},
            {"doubleSpinBox_lengningwendu", selection::ConditionField::Condensing},
            {"doubleSpinBox_guoredu", selection::ConditionField::Superheat},
            {"doubleSpinBox_guolengdu", selection::ConditionField::Subcooling}};
        for (const auto& [name, field] : fields) {
            const auto* box = child<QDoubleSpinBox>(&w, name);
            // Decimals, minimum and maximum must all equal the command's constants, so any value
            // the box can hold passes the command's check.
            QCOMPARE(box->decimals(), selection::kConditionDecimals);
            QCOMPARE(box->minimum(), selection::fieldLimits(field).minimum);
            QCOMPARE(box->maximum(), selection::fieldLimits(field).maximum);
        }
        // The capacity and tolerance boxes hold whole numbers from 0 up to the command's maxima.
        // The window starts in SI, so the capacity maximum is the one in W.
        const std::pair<const char*, double> criteria[] = {{"doubleSpinBox_lengliang", selection::kCapacityFieldMaximumW},
                                                           {"doubleSpinBox_lengliang_fudong", selection::kToleranceFieldMaximum}};
        for (const auto& [name, maximum] : criteria) {
            const auto* box = child<QDoubleSpinBox>(&w, name);
            QCOMPARE(box->decimals(), 0);
            QCOMPARE(box->minimum(), 0.0);
            QCOMPARE(box->maximum(), maximum);
        }
    }
};

int main(int argc, char** argv)
{
    // A QApplication is needed before any MainWindow can be built.
    QApplication app(argc, argv);
    initResources();
    // This handler answers every notice with Ok, so no message box waits for a click during the
    // tests.
    notice::setHandler([](const QString&, const QString&) { return QMessageBox::Ok; });
    CommandAndWindowTest test;
    // qExec runs each private slot, and each data row of the data-driven test.
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
