// The first hospital's creation rules: diseases (elderly patients and the X-ray), kinds and
// order counts (the wheelchair), the orders with the unlimited item in a medicine's place, the
// tutorials, and what happens when the medicines have run out.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "level/counter_details_tables.h"
#include "level/hospital_customer.h"
#include "level/hospital_patient_creation.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// An unknown item gives -1 rather than 0, so it cannot be mistaken for the Food_Value of 0 that a
// patient has when nothing was replaced.
int service_price(const std::string& item) { return CounterDetailsTables::hospital().item_price(item).value_or(-1); }

// The pools, the remembered disease and the tutorial counters live in the fixture, so successive
// create() calls in one test act like successive patients of one level. GoogleTest builds a new
// fixture for each test, so nothing carries over between tests.
class HospitalCreation : public ::testing::Test {
protected:
    void SetUp() override {
        // Level 30 is neither of the tutorial levels, so the ordinary rules apply unless a test
        // changes the context.
        context.level_no = 30;
        context.teeth_Disease = "11";
        // The lambda reads next_draw at the time of each call, so a test can set a new value
        // between patients without replacing the source.
        context.random = [this] { return next_draw; };
        context.item_price = service_price;
        // With two items a draw below one half gives Food4 and a higher one Food5, as the tests
        // with 0.2, 0.7 and 0.9 rely on.
        pools.custItemNO_Unlimited = {"Food4", "Food5"};
        pools.custItemNO_XRay = {"Food10"};
    }

    // A patient cloned from a template named `name` (and the wheelchair picture "7").
    Hospital_customer create(int kind, const std::string& name = "kari") {
        Hospital_customer patient;
        patient.cust_name = name;
        patient.wheel_chair = "7";
        // The braces bind the fixture's own variables, not copies: create() writes the remembered
        // disease and both counters back here, where the next call and the test's checks see them.
        HospitalPatientCreation::create(patient, kind, pools, {temp_disease, tuto_count, tuto_soup_count}, context);
        return patient;
    }

    HospitalPicturePools pools;
    HospitalSpawnContext context;
    std::string temp_disease;
    int tuto_count = 0;
    int tuto_soup_count = 0;
    double next_draw = 0.0;
};

TEST_F(HospitalCreation, AnElderlyPatientDrawingXRayGetsTheLastDiseaseThatIsNotXRay) {
    pools.custType = {1};
    pools.custOrderNO = {1};
    pools.custItemNO = {"Food1"};
    // The front 19 is drawn and dropped. Nothing is remembered yet, so the rest is searched from
    // the back: the final 19 is skipped and 12 is found. It is only read, which is why 12 is still
    // in the pool afterwards.
    pools.DiseaseType = {"19", "14", "12", "19"};
    const Hospital_customer old = create(1, "Old");
    EXPECT_EQ(old.cust_disease, "12");
    EXPECT_EQ(temp_disease, "12");
    EXPECT_EQ(pools.DiseaseType, (std::deque<std::string>{"14", "12", "19"})) << "the X-ray entry goes to nobody";
    EXPECT_EQ(old.cust_type, 1);
    EXPECT_EQ(old.food_req_list, (Strings{"Food1"}));
    EXPECT_TRUE(pools.custType.empty());
}

TEST_F(HospitalCreation, AnElderlyPatientRepeatsTheDiseaseLastGivenToAnotherPatient) {
    pools.custType = {1, 2, 2};
    // One order count is enough for three patients, because the two of kind 2 do not take any.
    pools.custOrderNO = {1};
    pools.custItemNO = {"Food3", "Food2", "Food1"};
    pools.DiseaseType = {"14", "16", "19", "18"};
    EXPECT_EQ(create(1).cust_disease, "14");
    const Hospital_customer elderly = create(2, "Old");
    EXPECT_EQ(elderly.cust_disease, "16") << "an elderly patient's own ordinary disease";
    EXPECT_EQ(temp_disease, "14") << "elderly patients are not remembered";
    const Hospital_customer elderly_xray = create(2, "Old");
    // This patient draws the 19 and gets the remembered 14 instead. The pool is not searched while
    // a disease is remembered; otherwise the answer would be 18.
    EXPECT_EQ(elderly_xray.cust_disease, "14");
    EXPECT_EQ(pools.DiseaseType, (std::deque<std::string>{"18"}));
}

TEST_F(HospitalCreation, AnXRayPatientAsksForTheXRayItemAndLeavesItsKindForTheNext) {
    pools.custType = {3, 2};
    pools.custOrderNO = {3};
    pools.custItemNO = {"Food1", "Food2"};
    pools.DiseaseType = {"19"};
    const Hospital_customer xray = create(3);
    EXPECT_EQ(xray.cust_disease, "19");
    // The patient is turned into kind 1 with one order whatever kind was asked for, and the kind,
    // order count and medicine pools stay as they were.
    EXPECT_EQ(xray.cust_type, 1);
    EXPECT_EQ(xray.cust_no_of_order, 1);
    EXPECT_EQ(xray.food_req_list, (Strings{"Food10"}));
    EXPECT_EQ(xray.food_counter_list, (Ints{10}));
    EXPECT_EQ(pools.custType, (std::deque<int>{3, 2})) << "the couple kind waits for the next patient";
    EXPECT_EQ(pools.custOrderNO.size(), 1u);
    EXPECT_EQ(pools.custItemNO.size(), 2u);
    EXPECT_EQ(pools.custItemNO_XRay, (Strings{"Food10"})) << "never consumed";
    EXPECT_TRUE(temp_disease.empty()) << "the X-ray disease is not repeated";
}

TEST_F(HospitalCreation, AWheelchairPatientIsSentToTheWheelchairRoomWithOneMedicine) {
    pools.custType = {4};
    pools.custOrderNO = {3};
    pools.custItemNO = {"Food2", "Food3"};
    pools.DiseaseType = {"16"};
    const Hospital_customer wheelchair = create(4);
    EXPECT_EQ(wheelchair.cust_type, 4);
    // The patient's wheel_chair value takes the place of the drawn disease, which is kept in
    // cust_disease_temp so that it is not lost.
    EXPECT_EQ(wheelchair.cust_disease, "7");
    EXPECT_EQ(wheelchair.cust_disease_temp, "16");
    EXPECT_EQ(wheelchair.cust_no_of_order, 1);
    EXPECT_EQ(wheelchair.food_req_list, (Strings{"Food2"}));
    EXPECT_EQ(pools.custOrderNO.size(), 1u) << "order counts are for walk-ins and couples";
}

TEST_F(HospitalCreation, ACoupleTakesAMedicineTheUnlimitedItemInAMedicinesPlaceAndAMedicine) {
    struct Row {
        double draw;
        const char* unlimited;
    };
    // The pools are refilled on every pass because create() uses them up.
    for (const Row row : {Row{0.2, "Food4"}, Row{0.7, "Food5"}}) {
        SCOPED_TRACE(row.unlimited);
        pools.custType = {3};
        pools.custOrderNO = {3};
        pools.custItemNO = {"Food3", "Food1", "Food2", "Food3"};
        pools.DiseaseType = {"12"};
        next_draw = row.draw;
        const Hospital_customer couple = create(3);
        EXPECT_EQ(couple.cust_no_of_order, 3);
        // The couple's second order is the special one. Food3 is taken first, Food1 is taken but
        // replaced by the unlimited item, and Food2 comes third, leaving the last Food3 in the
        // pool.
        EXPECT_EQ(couple.food_req_list, (Strings{"Food3", row.unlimited, "Food2"}));
        EXPECT_EQ(couple.Food_Value, service_price("Food1")) << "the price of the medicine it replaced";
        EXPECT_EQ(couple.Food_Value, 90);
        EXPECT_EQ(pools.custItemNO, (std::deque<std::string>{"Food3"})) << "three medicines gone";
    }
}

TEST_F(HospitalCreation, OrdersByKindAndOrderCount) {
    struct Row {
        const char* what;
        int kind;
        int orders;
        Strings items;
    };
    // The last row gives an order count of 3 to a kind that ignores it, so only one item comes
    // out. In the couple's row Food2 is the medicine replaced, and the draw of 0.9 makes it Food5.
    const Row rows[] = {
        {"walk-in with three orders", 1, 3, {"Food1", "Food2", "Food3"}},
        {"walk-in with one order", 1, 1, {"Food1"}},
        {"couple with two orders", 3, 2, {"Food1", "Food5"}},
        {"sofa patient", 2, 3, {"Food1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        pools.custType = {row.kind};
        pools.custOrderNO = {row.orders};
        pools.custItemNO = {"Food1", "Food2", "Food3"};
        pools.DiseaseType = {"11"};
        next_draw = 0.9;
        const Hospital_customer patient = create(row.kind);
        EXPECT_EQ(patient.food_req_list, row.items);
        // The count on the patient has to match the items really given, not the number drawn from
        // the pool.
        EXPECT_EQ(patient.cust_no_of_order, static_cast<int>(row.items.size()));
    }
}

TEST_F(HospitalCreation, TheFirstLevelsTutorialGivesTheTeethDiseaseFirstAndFood3ForEveryOrder) {
    context.level_no = 1;
    context.first_level_tutorial = true;
    pools.custType = {1, 1, 1};
    pools.custOrderNO = {2, 1, 1};
    pools.custItemNO = {"Food3", "Food3", "Food3"};
    // The teeth entry stands second on purpose: the tutorial has to search for it. The first
    // patient takes the 11 at index 1, and the next one draws the 12 still at the front.
    pools.DiseaseType = {"12", "11", "11"};
    const Hospital_customer first = create(1);
    EXPECT_TRUE(first.is_tuto_cust);
    EXPECT_EQ(first.cust_disease, "11");
    EXPECT_EQ(tuto_count, 1);
    EXPECT_EQ(pools.DiseaseType, (std::deque<std::string>{"12", "11"})) << "the first teeth picture leaves the pool";
    EXPECT_EQ(first.food_req_list, (Strings{"Food3", "Food3"}));

    const Hospital_customer second = create(1);
    // The level and the tutorial flag have not changed; the raised tuto_count is what makes this
    // patient an ordinary one. Its order still follows the tutorial's Food3 rule.
    EXPECT_FALSE(second.is_tuto_cust);
    EXPECT_EQ(second.cust_disease, "12");
    EXPECT_EQ(second.food_req_list, (Strings{"Food3"}));
    EXPECT_EQ(pools.custItemNO.size(), 3u) << "the tutorial's orders touch no pool";
}

TEST_F(HospitalCreation, Level21sSoupTutorialGivesTheFirstUnlimitedOrderAsSoup) {
    context.level_no = HospitalPatientCreation::SOUP_TUTORIAL_LEVEL;
    context.soup_tutorial_flags = true;
    next_draw = 0.9;  // would pick the newspaper
    // The first couple gets Food4 whatever the draw says and raises tuto_soup_count. With the
    // counter at 1 the second couple follows the draw of 0.9 and gets Food5.
    for (int i = 0; i < 2; ++i) {
        pools.custType = {3};
        pools.custOrderNO = {2};
        pools.custItemNO = {"Food3", "Food2"};
        pools.DiseaseType = {"12"};
        const Hospital_customer couple = create(3);
        EXPECT_EQ(couple.food_req_list[1], i == 0 ? "Food4" : "Food5") << "patient " << i;
        EXPECT_EQ(couple.is_tuto_cust, i == 0);
        // The tutorial changes only which item is given: the value is still the price of Food2,
        // the medicine taken from the pool in its place.
        EXPECT_EQ(couple.Food_Value, service_price("Food2"));
    }
    EXPECT_EQ(tuto_soup_count, 1);
}

TEST_F(HospitalCreation, NoOrderReadsAnEmptyMedicinePool) {
    // An elderly patient has turned X-ray entries into ordinary ones: more orders than medicines.
    pools.custType = {3, 1};
    pools.custOrderNO = {3};
    pools.custItemNO = {"Food1"};
    pools.DiseaseType = {"12", "14"};
    // Three orders were drawn, but the first uses the only medicine. The second and third find the
    // pool empty and are left out, so the count drops to 1 and no replaced price is recorded.
    const Hospital_customer couple = create(3);
    EXPECT_EQ(couple.food_req_list, (Strings{"Food1"})) << "no unlimited item without a medicine to replace";
    EXPECT_EQ(couple.cust_no_of_order, 1) << "the orders actually given";
    EXPECT_EQ(couple.Food_Value, 0);

    // By now the order counts are used up as well as the medicines. The patient still takes its
    // kind and disease but leaves with an empty order list, which later code has to accept.
    const Hospital_customer walk_in = create(1);
    EXPECT_TRUE(walk_in.food_req_list.empty());
    EXPECT_EQ(walk_in.cust_no_of_order, 0);
    EXPECT_TRUE(pools.custType.empty());
}

TEST_F(HospitalCreation, AnEmptyOrderCountPoolGivesOneOrder) {
    pools.custType = {1};
    pools.custItemNO = {"Food1", "Food2"};
    pools.DiseaseType = {"12"};
    // The missing count falls back to 1, so the second medicine stays in the pool for someone
    // else.
    const Hospital_customer walk_in = create(1);
    EXPECT_EQ(walk_in.cust_no_of_order, 1);
    EXPECT_EQ(walk_in.food_req_list, (Strings{"Food1"}));
}

TEST_F(HospitalCreation, AnElderlyPatientWithNoOrdinaryDiseaseLeftTakesTheXRay) {
    pools.custType = {1};
    pools.custOrderNO = {1};
    pools.custItemNO = {"Food1"};
    pools.DiseaseType = {"19", "19"};
    // The drawn 19 leaves another 19 as the only entry and nothing is remembered, so no substitute
    // exists. The patient keeps the X-ray, asks for Food10 as any X-ray patient does, and uses up
    // just one entry.
    const Hospital_customer old = create(1, "Old");
    EXPECT_EQ(old.cust_disease, "19");
    EXPECT_EQ(old.food_req_list, (Strings{"Food10"}));
    EXPECT_EQ(pools.DiseaseType.size(), 1u);
}

TEST_F(HospitalCreation, WithoutDiseasesThePatientKeepsItsTemplatesPicture) {
    pools.custType = {2};
    pools.custItemNO = {"Food3"};
    // An empty disease pool does not stop the creation: the disease field is left as the template
    // had it, while the kind and the medicine are handed out as usual.
    const Hospital_customer sofa = create(2);
    EXPECT_EQ(sofa.cust_disease, "");
    EXPECT_EQ(sofa.cust_type, 2);
    EXPECT_EQ(sofa.food_req_list, (Strings{"Food3"}));
}

TEST(HospitalCreationRules, LastOrdinaryDisease) {
    // The search runs from the back, so 12 wins over the earlier 11. When only X-ray entries are
    // left, or none at all, the result is an empty string, which callers must treat as no
    // substitute.
    EXPECT_EQ(HospitalPatientCreation::last_ordinary_disease({"11", "19", "12", "19"}), "12");
    EXPECT_EQ(HospitalPatientCreation::last_ordinary_disease({"19"}), "");
    EXPECT_EQ(HospitalPatientCreation::last_ordinary_disease({}), "");
}

}  // namespace
}  // namespace game
