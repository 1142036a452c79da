// The shipped catalogue (data/catalog/catalog.sql) as the program searches
// it: every criterion of the selection form finds records, the stored rated
// values agree with the polynomials, and every key resolves in its table.

#include "data/compressor_database.h"
#include "data/performance_record.h"
#include "data/product/drawing_table.h"
#include "data/product/envelope_table.h"
#include "data/product/motor_groups.h"
#include "data/selection_statement.h"
#include "fixture_database.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "criteria_lists.h"

using data::col::CapacityCoefficients;
using data::col::CurrentCoefficients;
using data::col::PowerCoefficients;

namespace {

const QString productDir = QStringLiteral(PRODUCT_DIR);

// The catalogue's INSERT statements joined into multi-row inserts.
QStringList catalogueInserts()
{
    QFile file(QStringLiteral(CATALOG_DIR "/catalog.sql"));
    // A missing file yields no statements, so the suite runs on an empty table and the row-count
    // assertions fail.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString prefix = QStringLiteral("INSERT INTO Performance VALUES ");
    QStringList rows;
    // Only lines that begin with the exact prefix are kept; chopped(1) drops each line's final
    // character before the tuples are joined with commas.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            rows << line.mid(prefix.size()).chopped(1);
    QStringList statements;
    // Rows are grouped 200 to a statement: 450 rows give inserts of 200, 200 and 50 rows.
    for (int i = 0; i < rows.size(); i += 200)
        statements << prefix + rows.mid(i, 200).join(QLatin1Char(','));
    return statements;
}

class ShippedCatalogue : public ::testing::Test
{
protected:
    // The database is built once for the whole suite and shared by every test, and
    // TearDownTestSuite deletes it.
    static void SetUpTestSuite()
    {
        fixture = new FixtureDatabase;
        for (const QString& insert : catalogueInserts())
            fixture->execute(insert);
    }
    static void TearDownTestSuite() { delete fixture; }

    static QVector<data::PerformanceRecord> records(const data::Statement& statement)
    {
        QVector<data::PerformanceRecord> result;
        data::DatabaseSession session;
        QSqlQuery query;
        // A statement that fails to run gives an empty vector rather than an error.
        if (session.run(query, statement))
            while (query.next())
                result.append(data::PerformanceRecord::fromQuery(query));
        return result;
    }
    static QVector<data::PerformanceRecord> all()
    {
        return records({QStringLiteral("select * from Performance"), {}});
    }
    static int found(const data::SelectionCriteria& criteria)
    {
        return records(data::selectionStatement(criteria)).size();
    }

    static FixtureDatabase* fixture;
};

FixtureDatabase* ShippedCatalogue::fixture = nullptr;

// Cubic in te and tc with terms ordered constant, te, tc, te², te·tc, tc², te³, te²·tc, te·tc²,
// tc³; the stored coefficients must follow the same order.
double evaluate(const std::array<double, 10>& c, double te, double tc)
{
    return c[0] + c[1] * te + c[2] * tc + c[3] * te * te + c[4] * te * tc + c[5] * tc * tc
           + c[6] * te * te * te + c[7] * te * te * tc + c[8] * te * tc * tc + c[9] * tc * tc * tc;
}

}  // namespace

TEST_F(ShippedCatalogue, EveryApplicationAndRefrigerantIsFound)
{
    for (const auto& [field, refrigerants] : applicationRefrigerants()) {
        for (const QString& refrigerant : refrigerants) {
            data::SelectionCriteria criteria;
            criteria.application = field;
            criteria.refrigerant = refrigerant;
            // Heating is set only for these two application fields.
            criteria.heating = field == "热泵应用" || field == "烘干应用";
            EXPECT_GT(found(criteria), 0) << qPrintable(field) << " " << qPrintable(refrigerant);
        }
    }
}

TEST_F(ShippedCatalogue, EverySupplyVoltagePhaseAndTypeIsFound)
{
    // fixedOnly turns off variable speed and variableOnly turns off fixed speed, so each supply
    // and voltage must be found within one speed type.
    auto fixedOnly = [](const QString& supply, const QString& voltage) {
        data::SelectionCriteria c;
        c.variableSpeed = false;
        c.supply = supply;
        c.voltage = voltage;
        return c;
    };
    auto variableOnly = [](const QString& supply, const QString& voltage) {
        data::SelectionCriteria c;
        c.fixedSpeed = false;
        c.supply = supply;
        c.voltage = voltage;
        return c;
    };
    // Fixed speed is searched by supply values 50 and 60 with every voltage, then by each
    // fixed-speed voltage with every supply; variable-speed voltages are paired with their AC or
    // DC supply.
    for (const QString supply : {"50", "60"})
        EXPECT_GT(found(fixedOnly(supply, "All")), 0) << qPrintable(supply);
    for (const QString& voltage : fixedSpeedVoltages())
        EXPECT_GT(found(fixedOnly("All", voltage)), 0) << qPrintable(voltage);
    for (const QString voltage : {"AC 200V", "AC 400V"})
        EXPECT_GT(found(variableOnly("AC", voltage)), 0) << qPrintable(voltage);
    for (const QString voltage : {"DC 200V", "DC 400V"})
        EXPECT_GT(found(variableOnly("DC", voltage)), 0) << qPrintable(voltage);
    for (const QString phase : {"1", "3"}) {
        data::SelectionCriteria c;
        c.phase = phase;
        EXPECT_GT(found(c), 0) << qPrintable(phase);
    }
    for (const QString& type : compressorTypes()) {
        data::SelectionCriteria c;
        c.compressorType = type;
        EXPECT_GT(found(c), 0) << qPrintable(type);
    }
}

TEST_F(ShippedCatalogue, CapacityWindowsFindCoolingAndHeatingCapacities)
{
    // Results are expected within 10000 ± 2000.001, that is 20 % either side, with 0.001 to spare
    // at the ends.
    const data::CapacityWindow window = data::capacityWindow(10000, 20);
    data::SelectionCriteria cooling;
    cooling.capacityFilter = true;
    cooling.capacityLow = window.low;
    cooling.capacityHigh = window.high;
    EXPECT_GT(found(cooling), 0);
    data::SelectionCriteria heatPumpCooling = cooling;
    heatPumpCooling.application = QStringLiteral("热泵应用");
    data::SelectionCriteria heating = heatPumpCooling;
    heating.heating = true;
    // Without heating the window is checked against HeatPumpCooling, and with heating against
    // RatedCapacity.
    for (const data::PerformanceRecord& r : records(data::selectionStatement(heatPumpCooling)))
        EXPECT_NEAR(r.number(data::col::HeatPumpCooling), 10000, 2000.001);
    for (const data::PerformanceRecord& r : records(data::selectionStatement(heating)))
        EXPECT_NEAR(r.number(data::col::RatedCapacity), 10000, 2000.001);
    EXPECT_GT(found(heatPumpCooling), 0);
    EXPECT_GT(found(heating), 0);
}

// The stored rated values are the polynomials at the stored rating point,
// so the columns are where the program reads them.
TEST_F(ShippedCatalogue, RatedValuesAgreeWithThePolynomials)
{
    const auto rows = all();
    ASSERT_GT(rows.size(), 200);
    for (const data::PerformanceRecord& r : rows) {
        SCOPED_TRACE(qPrintable(r.text(data::col::Model) + " " + r.text(data::col::Refrigerant)));
        // Columns 26 and 27 are read as the record's rating te and tc, and columns 23 and 24 as
        // its rated power and current.
        const double te = r.number(26), tc = r.number(27);
        const double capacity = evaluate(r.coefficients(CapacityCoefficients), te, tc);
        // Each rated value must match its polynomial within 1 % of the value.
        EXPECT_NEAR(capacity, r.number(data::col::RatedCapacity), 0.01 * capacity);
        EXPECT_NEAR(evaluate(r.coefficients(PowerCoefficients), te, tc), r.number(23), 0.01 * r.number(23));
        EXPECT_NEAR(evaluate(r.coefficients(CurrentCoefficients), te, tc), r.number(24), 0.01 * r.number(24));
        // Heat-producing fields must store a positive heat-pump cooling value below the rated
        // capacity; every other field must store exactly 0.
        const bool heating = data::isHeatProducingField(r.text(data::col::ApplicationField));
        if (heating) {
            EXPECT_GT(r.number(data::col::HeatPumpCooling), 0);
            EXPECT_LT(r.number(data::col::HeatPumpCooling), r.number(data::col::RatedCapacity));
        } else {
            EXPECT_EQ(r.number(data::col::HeatPumpCooling), 0);
        }
        // Rated current must not exceed Rla, and Rla must not exceed Mcc.
        EXPECT_LE(r.number(24), r.number(data::col::Rla));
        EXPECT_LE(r.number(data::col::Rla), r.number(data::col::Mcc));
    }
}

// The window shows the first record at start: an air-conditioning rotary of
// a few kW with a COP near 3 at 7.2/54.4 °C.
TEST_F(ShippedCatalogue, FirstRecordIsASmallAirConditioningRotary)
{
    const auto rows = all();
    ASSERT_FALSE(rows.isEmpty());
    const data::PerformanceRecord& first = rows.first();
    EXPECT_EQ(first.text(data::col::ApplicationField), QStringLiteral("商用空调"));
    EXPECT_EQ(first.text(30), QStringLiteral("普通"));
    // The first record must be fixed speed, with a capacity between 2000 and 6000 and a
    // capacity/power ratio of 3.0 ± 0.15.
    EXPECT_FALSE(data::isVariableSpeedRange(first.text(data::col::SpeedRange)));
    const double capacity = evaluate(first.coefficients(CapacityCoefficients), 7.2, 54.4);
    const double power = evaluate(first.coefficients(PowerCoefficients), 7.2, 54.4);
    EXPECT_GT(capacity, 2000);
    EXPECT_LT(capacity, 6000);
    EXPECT_NEAR(capacity / power, 3.0, 0.15);
}

TEST_F(ShippedCatalogue, EveryKeyOfEveryRecordResolves)
{
    const auto envelopes = product::loadEnvelopeTable(productDir + "/envelopes.json");
    const auto drawings = product::loadDrawingTable(productDir + "/drawings.json");
    const auto groups = product::loadMotorGroupTable(productDir + "/motorgroups.json");
    QSet<QString> variableSpeedModels;
    // Each record's envelope and drawing keys must be found in their JSON tables, and the
    // variable-speed model names are gathered along the way.
    for (const data::PerformanceRecord& r : all()) {
        EXPECT_NE(product::findEnvelope(envelopes, r.text(data::col::EnvelopeKey)), nullptr)
            << qPrintable(r.text(data::col::EnvelopeKey));
        EXPECT_NE(product::findDrawing(drawings, r.text(data::col::DrawingKey)), nullptr)
            << qPrintable(r.text(data::col::DrawingKey));
        if (data::isVariableSpeedRange(r.text(data::col::SpeedRange)))
            variableSpeedModels.insert(r.text(data::col::Model));
    }
    // Every model named in a motor group must be a variable-speed model of the catalogue.
    for (const product::MotorGroup& group : groups)
        for (const QString& model : group.models)
            EXPECT_TRUE(variableSpeedModels.contains(model)) << qPrintable(model);
}
