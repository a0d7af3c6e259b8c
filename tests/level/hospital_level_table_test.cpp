/*
 * Checks the hospital's level table at two depths: the raw rows, and the demand pools built from
 * them for a level's patients. Raw rows come from load_row(), while level_details() also fills and
 * shuffles the pools, drawing from a random source that the caller passes in. Most checks pass a
 * source that leaves the pools in table order, so exact contents can be compared; one scripts the
 * draws to pin down the shuffling order. The rest cover levels outside the table and the level at
 * which each disease first appears.
 */
#include "level/hospital_level_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

// Carries its own level number, so a target is looked up by that number and not by its position in
// the list.
struct Expected {
    int level, level_target;
};

// The coin-target column published with the level table.
constexpr Expected PUBLISHED[HospitalLevelTable::LEVEL_COUNT] = {
    {1, 30},
    {2, 75},
    {3, 75},
    {4, 102},
    {5, 148},
    {6, 219},
    {7, 194},
    {8, 209},
    {9, 288},
    {10, 252},
    {11, 297},
    {12, 390},
    {13, 352},
    {14, 438},
    {15, 562},
    {16, 546},
    {17, 697},
    {18, 702},
    {19, 706},
    {20, 704},
    {21, 861},
    {22, 777},
    {23, 984},
    {24, 1012},
    {25, 1052},
    {26, 1107},
    {27, 1101},
    {28, 1327},
    {29, 1269},
    {30, 1171},
    {31, 1271},
    {32, 1355},
    {33, 1206},
    {34, 1313},
    {35, 1276},
    {36, 1516},
    {37, 1409},
    {38, 1367},
    {39, 1341},
    {40, 1514},
    {41, 1528},
    {42, 1545},
    {43, 1500},
    {44, 1622},
    {45, 1650},
    {46, 1615},
    {47, 1650},
    {48, 1360},
    {49, 1621},
    {50, 1300},
    {51, 2108},
    {52, 2384},
    {53, 2364},
    {54, 2280},
    {55, 2500},
    {56, 2312},
    {57, 2492},
    {58, 2516},
    {59, 2584},
    {60, 2656},
    {61, 2252},
    {62, 2944},
    {63, 2732},
    {64, 3252},
    {65, 3136},
    {66, 3140},
    {67, 3220},
    {68, 3120},
    {69, 3124},
    {70, 3032},
    {71, 3360},
    {72, 3392},
    {73, 3348},
    {74, 3880},
    {75, 3840},
    {76, 3992},
    {77, 4112},
    {78, 4324},
    {79, 4456},
    {80, 4640},
};

// A draw of 0 picks the entry already in place at every shuffle step, so the pools keep the order
// in which they were built.
double keep_order() { return 0.0; }

// T is deduced from both arguments and must agree, which is why callers write
// std::string("Food3"): a bare literal would not compile against a deque of strings.
template <class T>
int count_of(const std::deque<T>& pool, const T& value) {
    // std::count returns a signed difference type; the cast lets results be compared directly with
    // the int fields of the record.
    return static_cast<int>(std::count(pool.begin(), pool.end(), value));
}

TEST(HospitalLevelTable, EveryRowGivesThePublishedTarget) {
    ASSERT_EQ(HospitalLevelTable::rows().size(), 80u);
    for (const Expected& e : PUBLISHED) {
        const HospitalLevel level = HospitalLevelTable::level_details(e.level, keep_order);
        EXPECT_EQ(level.record.level_target, e.level_target) << "level " << e.level;
    }
}

TEST(HospitalLevelTable, EveryRowKeepsTheTableInvariants) {
    for (int level_no = 1; level_no <= HospitalLevelTable::LEVEL_COUNT; ++level_no) {
        // The raw row is enough here: no pools are built and no random source is needed.
        const HospitalLevelRecord r = HospitalLevelTable::load_row(level_no);
        const std::string where = "level " + std::to_string(level_no);
        const int diseases = r.teeth_count + r.lungs_count + r.kidney_count + r.brain_count + r.xray_count + r.heart_count;
        const int medicines = r.syrup_count + r.glucose_count + r.injection_count + r.tablet_count;
        const int kinds = r.customer_type1_count + r.customer_type2_count + r.customer_type3_count + r.customer_type4_count;
        const int order_counts = r.customer_order1_count + r.customer_order2_count + r.customer_order3_count;
        EXPECT_EQ(diseases, r.total_customer) << where;
        // A patient with n orders uses up n medicines. Level 25 has two patients with one order,
        // four with two and five with three: 2 + 8 + 15 = 25, the number of medicines in its row.
        EXPECT_EQ(medicines, r.customer_order1_count + 2 * r.customer_order2_count + 3 * r.customer_order3_count) << where;
        EXPECT_EQ(r.customer_type4_count, level_no >= 25 ? 1 : 0) << where;
        // Below level 19 the right side is false, so the count must be 0. From 19 on both sides
        // ask the same question and the line passes for any count, so a later level may go without
        // X-ray patients.
        EXPECT_EQ(r.xray_count > 0, level_no >= 19 && r.xray_count > 0) << where;  // no X-ray patient before 19
        // Up to level 50 X-ray patients are still included in the order counts; the rows after
        // that leave them out, so the two ranges need different sums.
        if (level_no <= 50) {
            EXPECT_EQ(kinds, r.total_customer) << where;
            EXPECT_EQ(order_counts, r.total_customer) << where;
        } else {
            // X-ray patients take no order count; level 51 plans one kind too few.
            EXPECT_EQ(order_counts, r.total_customer - r.xray_count) << where;
            // Level 51 has 22 patients, 4 of them for X-ray: 18 order counts, but only 21 kinds.
            EXPECT_EQ(kinds, r.total_customer - (level_no == 51 ? 1 : 0)) << where;
        }
        EXPECT_EQ(r.newspaper_count, 1) << where;
        EXPECT_EQ(r.soup_count, level_no >= 21 ? 1 : 0) << where;
        EXPECT_EQ(r.skelton_count, level_no >= 19 ? 1 : 0) << where;
    }
}

TEST(HospitalLevelTable, PoolsHoldWhatTheRowCounts) {
    for (int level_no = 1; level_no <= HospitalLevelTable::LEVEL_COUNT; ++level_no) {
        const HospitalLevel level = HospitalLevelTable::level_details(level_no, keep_order);
        const HospitalLevelRecord& r = level.record;
        const HospitalDemandPools& p = level.pools;
        const std::string where = "level " + std::to_string(level_no);
        EXPECT_EQ(count_of(p.custType, 3), r.customer_type3_count) << where;
        EXPECT_EQ(count_of(p.custType, 4), r.customer_type4_count) << where;
        EXPECT_EQ(count_of(p.custOrderNO, 2), r.customer_order2_count) << where;
        // Syrup and tablets share the item name Food3, so only their sum can be checked in the
        // pool. In level 25 that is 7 + 8 = 15.
        EXPECT_EQ(count_of(p.custItemNO, std::string("Food3")), r.syrup_count + r.tablet_count) << where;
        EXPECT_EQ(count_of(p.custItemNO, std::string("Food1")), r.glucose_count) << where;
        EXPECT_EQ(count_of(p.custItemNO, std::string("Food2")), r.injection_count) << where;
        EXPECT_EQ(count_of(p.DiseaseType, HospitalDisease::xray), r.xray_count) << where;
        EXPECT_EQ(count_of(p.DiseaseType, HospitalDisease::heart), r.heart_count) << where;
        // The disease pool has one entry for every patient, X-ray included, even in the levels
        // where the order counts leave X-ray patients out.
        EXPECT_EQ(static_cast<int>(p.DiseaseType.size()), r.total_customer) << where;
    }
}

TEST(HospitalLevelTable, Level1) {
    const HospitalLevel level = HospitalLevelTable::level_details(1, keep_order);
    EXPECT_EQ(level.record.total_customer, 3);
    EXPECT_EQ(level.record.level_time, 99);
    EXPECT_EQ(level.record.max_money, 150);
    EXPECT_EQ(level.record.level_target, 30);
    // Three patients of kind 1 with one order each need three medicines, and all three are Food3.
    EXPECT_EQ(level.pools.custType, (std::deque<int>{1, 1, 1}));
    EXPECT_EQ(level.pools.custOrderNO, (std::deque<int>{1, 1, 1}));
    EXPECT_EQ(level.pools.custItemNO, (std::deque<std::string>{"Food3", "Food3", "Food3"}));
    EXPECT_EQ(level.pools.custItemNO_Unlimited, std::vector<std::string>{"Food5"});
    EXPECT_TRUE(level.pools.custItemNO_XRay.empty());
    EXPECT_EQ(level.pools.DiseaseType, (std::deque<HospitalDisease>(3, HospitalDisease::teeth)));
}

TEST(HospitalLevelTable, UnlimitedAndXRayItemsArriveAtLevels21And19) {
    struct Case {
        int level;
        std::vector<std::string> unlimited, xray;
    };
    // The cases sit on both sides of each change: 18 and 19 for the X-ray item, 20 and 21 for the
    // second unlimited item, with level 80 to show that both last to the end.
    const Case cases[] = {
        {18, {"Food5"}, {}},
        {19, {"Food5"}, {"Food10"}},
        {20, {"Food5"}, {"Food10"}},
        {21, {"Food4", "Food5"}, {"Food10"}},
        {80, {"Food4", "Food5"}, {"Food10"}},
    };
    for (const Case& c : cases) {
        const HospitalLevel level = HospitalLevelTable::level_details(c.level, keep_order);
        EXPECT_EQ(level.pools.custItemNO_Unlimited, c.unlimited) << "level " << c.level;
        EXPECT_EQ(level.pools.custItemNO_XRay, c.xray) << "level " << c.level;
    }
    // Two X-ray patients share the single Food10 entry seen above: that list says what is on offer
    // and is not sized by demand.
    EXPECT_EQ(count_of(HospitalLevelTable::level_details(19, keep_order).pools.DiseaseType, HospitalDisease::xray), 2);
}

TEST(HospitalLevelTable, Level25BringsTheFirstWheelchairPatient) {
    // Checking level 24 as well proves that 25 is the first, at least against the level just
    // before it.
    EXPECT_EQ(count_of(HospitalLevelTable::level_details(24, keep_order).pools.custType, 4), 0);
    EXPECT_EQ(count_of(HospitalLevelTable::level_details(25, keep_order).pools.custType, 4), 1);
}

TEST(HospitalLevelTable, TotalsOfLevels50_51And80) {
    struct Case {
        int level, patients, seconds, max_money, target, kinds, order_counts, xray;
    };
    // These levels sit at the change of rules and at the end. Level 50 has 20 order counts for 20
    // patients although 3 are for X-ray; level 80 has 50 - 15 = 35.
    for (const Case c : {Case{50, 20, 330, 1858, 1300, 20, 20, 3}, Case{51, 22, 360, 2635, 2108, 21, 18, 4},
                         Case{80, 50, 540, 5800, 4640, 50, 35, 15}}) {
        const HospitalLevel level = HospitalLevelTable::level_details(c.level, keep_order);
        EXPECT_EQ(level.record.total_customer, c.patients) << c.level;
        EXPECT_EQ(level.record.level_time, c.seconds) << c.level;
        EXPECT_EQ(level.record.max_money, c.max_money) << c.level;
        EXPECT_EQ(level.record.level_target, c.target) << c.level;
        EXPECT_EQ(static_cast<int>(level.pools.custType.size()), c.kinds) << c.level;
        EXPECT_EQ(static_cast<int>(level.pools.custOrderNO.size()), c.order_counts) << c.level;
        EXPECT_EQ(count_of(level.pools.DiseaseType, HospitalDisease::xray), c.xray) << c.level;
    }
}

TEST(HospitalLevelTable, PoolsAreBuiltInTableOrderAndShuffledInTurn) {
    // Level 25: medicines 7/5/5/8, diseases teeth 2, lungs 1, kidney 1, brain 3, X-ray 2, heart 2.
    const HospitalLevel level = HospitalLevelTable::level_details(25, keep_order);
    // Food3 forms two separate runs, at the front and at the back. Counting alone would not notice
    // if they were merged, so the whole sequence is compared.
    std::deque<std::string> medicines;
    medicines.insert(medicines.end(), 7, "Food3");
    medicines.insert(medicines.end(), 5, "Food1");
    medicines.insert(medicines.end(), 5, "Food2");
    medicines.insert(medicines.end(), 8, "Food3");
    EXPECT_EQ(level.pools.custItemNO, medicines);
    using D = HospitalDisease;
    // The pool is built in its own order, with heart first and X-ray last, which differs from the
    // order of the counts listed above.
    EXPECT_EQ(level.pools.DiseaseType, (std::deque<D>{D::heart, D::heart, D::kidney, D::teeth, D::teeth, D::lungs,
                                                      D::brain, D::brain, D::brain, D::xray, D::xray}));
    EXPECT_EQ(level.pools.custType, (std::deque<int>{1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4}));
    EXPECT_EQ(level.pools.custOrderNO, (std::deque<int>{1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3}));

    // The four shuffles draw in the order kinds, order counts, medicines, diseases: a source
    // that moves the last entry to the front everywhere except on the first disease draw.
    int call = 0;
    // Shuffling n entries takes n - 1 draws, since the last one has no choice left. Counting from
    // 0, the first three pools use draws 0 to 43, so draw 44 is the first for the diseases.
    const int first_disease_draw = 10 + 10 + 24;  // 11 kinds, 11 order counts, 25 medicines
    const HospitalLevel scripted = HospitalLevelTable::level_details(25, [&] {
        // The index is compared before it is counted up. The other value stays just under 1 so
        // that scaling never runs past the end: with 11 entries, 0.999999 gives 10.99, which is
        // index 10, the last.
        return call++ == first_disease_draw ? 0.0 : 0.999999;
    });
    EXPECT_EQ(scripted.pools.custType.front(), 4);
    EXPECT_EQ(scripted.pools.custOrderNO.front(), 3);
    // Always picking the last entry shifts the whole pool one place to the right. The final Food3
    // lands at index 0, the seven leading ones fill 1 to 7, and the first Food1 moves from 7 to 8.
    // Unshuffled, index 7 would already be Food1.
    EXPECT_EQ(scripted.pools.custItemNO[7], "Food3");
    EXPECT_EQ(scripted.pools.custItemNO[8], "Food1");
    EXPECT_EQ(scripted.pools.DiseaseType[0], D::heart);  // kept in place by the scripted 0
    EXPECT_EQ(scripted.pools.DiseaseType[1], D::xray);   // then the last entry comes forward
    // The exact total shows that no other draws are made: an extra one anywhere would shift every
    // later shuffle for a given source.
    EXPECT_EQ(call, 10 + 10 + 24 + 10);
}

TEST(HospitalLevelTable, ALevelWithoutARowHasNoPatientsAndOffersXRayAbove18) {
    // Covers zero, a negative number, the first level past the end and one far beyond it.
    for (int level_no : {0, -3, 81, 500}) {
        // Loaded right after the last level, so nothing of level 80 may be left over.
        (void)HospitalLevelTable::level_details(80, keep_order);
        const HospitalLevel level = HospitalLevelTable::level_details(level_no, keep_order);
        EXPECT_EQ(level.record.total_customer, 0) << level_no;
        EXPECT_EQ(level.record.max_money, 0) << level_no;
        EXPECT_EQ(level.record.level_target, 0) << level_no;
        EXPECT_EQ(level.record.level_time, 0) << level_no;
        EXPECT_TRUE(level.pools.custType.empty()) << level_no;
        EXPECT_TRUE(level.pools.custOrderNO.empty()) << level_no;
        EXPECT_TRUE(level.pools.custItemNO.empty()) << level_no;
        EXPECT_TRUE(level.pools.DiseaseType.empty()) << level_no;
        EXPECT_TRUE(level.pools.custItemNO_Unlimited.empty()) << level_no;
        // The X-ray item depends on the level number alone, not on a row: 81 and 500 offer it, 0
        // and -3 do not. The unlimited items do need a row, so they are empty even at 500.
        EXPECT_EQ(level.pools.custItemNO_XRay,
                  level_no > 18 ? std::vector<std::string>{"Food10"} : std::vector<std::string>{})
            << level_no;
    }
}

// Each disease's room is offered (or owned) by the time its first patient comes.
TEST(HospitalLevelTable, DiseaseRoomsFollowTheLevelTable) {
    // Maps a room number to the level from which that room can be had.
    const std::map<int, int> room_open_from_level = {{11, 1}, {12, 1}, {14, 5}, {18, 12}, {19, 19}, {16, 25}};
    struct Case {
        HospitalDisease disease;
        int room, first_level;
    };
    const Case cases[] = {
        {HospitalDisease::teeth, 11, 1},  {HospitalDisease::lungs, 12, 2}, {HospitalDisease::kidney, 14, 5},
        {HospitalDisease::brain, 18, 12}, {HospitalDisease::xray, 19, 19}, {HospitalDisease::heart, 16, 25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HospitalLevelTable::disease_room(c.disease), c.room);
        // Stays 0 if no level has the disease, which then fails against the expected level. The
        // loop stops at the first level with such a patient.
        int first = 0;
        for (int level_no = 1; level_no <= HospitalLevelTable::LEVEL_COUNT && first == 0; ++level_no) {
            if (count_of(HospitalLevelTable::level_details(level_no, keep_order).pools.DiseaseType, c.disease) > 0) {
                first = level_no;
            }
        }
        EXPECT_EQ(first, c.first_level) << "room " << c.room;
        // The room may open earlier than needed but not later: room 12 is open from level 1, while
        // its first patient comes at level 2. For the other five rooms the two levels are equal.
        EXPECT_GE(first, room_open_from_level.at(c.room)) << "room " << c.room;
    }
}

}  // namespace
}  // namespace game
