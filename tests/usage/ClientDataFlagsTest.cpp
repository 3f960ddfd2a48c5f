/*
 * Stores the flag records kept for a client and checks them by three routes: the record classes,
 * raw SQL and the access classes. ExpectRoundTrip writes and reads each kind under a fixed key,
 * and the SQL after it looks at the rows its last pass left behind. The other tests make their own
 * records and cover refused writes, copying, clearing, and rows shared between both sets of
 * classes.
 */
#include <taxation/usage/ClientDataFlags.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using ClientDataFlagsTest = TaxationTest;

constexpr KOMA_INT_REF kBusiness{ClientKind::Business, 12}, kPerson{ClientKind::Person, 13},
    kTrust{ClientKind::Trust, 14};

TEST_F(ClientDataFlagsTest, RoundTripUnderTheirKeys) {
    ExpectRoundTrip([] { return CNonResidentDataFlags::Create(kBusiness, 2021); },
                    EACH_FIELD(NON_RESIDENT_DATA_FLAGS_FIELDS));
    ExpectRoundTrip([] { return CPartnershipDataFlags::Create(kBusiness, 2022); },
                    EACH_FIELD(PARTNERSHIP_DATA_FLAGS_FIELDS));
    ExpectRoundTrip([] { return CPersonalTaxDataFlags::Create(kPerson, 2023); },
                    EACH_FIELD(PERSONAL_TAX_DATA_FLAGS_FIELDS));
    ExpectRoundTrip([] { return CTrustTaxDataFlags::Create(kTrust, 2024); }, EACH_FIELD(TRUST_TAX_DATA_FLAGS_FIELDS));
    ExpectRoundTrip([] { return CP11dDataFlags::Create(kBusiness); }, EACH_FIELD(P11D_DATA_FLAGS_COLUMNS));

    // Each row ends with its line's identity, which is 0 for a record that is no numbered line.
    EXPECT_EQ(Sql("SELECT * FROM NonResidentCompany_NonResidentDataFlags"), "12|1000|2021|0|0|1|0");
    EXPECT_EQ(Sql("SELECT BusinessNumber, Period, RecordType FROM Partnerships_PartnershipDataFlags"), "12|2022|48");
    // Two flags take bit_width(2) = 2 passes over the same row. The last, pass 1, gives (1 >> 1) &
    // 1 = 0 and (2 >> 1) & 1 = 1, hence 0|1 before the identity.
    EXPECT_EQ(Sql("SELECT * FROM PersonalTaxDataFlags"), "1|13|2023|0|1|0");
    EXPECT_EQ(Sql("SELECT * FROM TrustTaxDataFlags"), "5|14|2024|1|0");
    EXPECT_EQ(Sql("SELECT * FROM P11dDataFlags"), "2|12|0|1|0");
}

TEST_F(ClientDataFlagsTest, ARefusedWriteIsNoSuccess) {
    for (const char* table : {"PersonalTaxDataFlags", "TrustTaxDataFlags", "P11dDataFlags"}) RefuseWrites(table);
    EXPECT_FALSE(Broker::GetPersonalTaxDataFlags(kPerson, 2024)->Persist());
    EXPECT_FALSE(Broker::GetTrustTaxDataFlags(kTrust, 2024)->Persist());
    EXPECT_FALSE(Broker::GetP11dDataFlags(kBusiness)->Persist());
    // One report for each refused write: a failure is neither silent nor reported twice.
    EXPECT_THAT(TakeReports(), testing::SizeIs(3));
}

TEST_F(ClientDataFlagsTest, CopyKeepsTheKeyAndClearHasThemReadAgain) {
    const auto source = CPersonalTaxDataFlags::Create({ClientKind::Person, 99}, 2020);
    source->SetR40Produced(true);
    const auto flags = Broker::GetPersonalTaxDataFlags(kPerson, 2024);
    flags->Copy(source);
    ASSERT_TRUE(flags->EnsurePersisted() && flags->EnsurePopulated());
    // Only the flags came across: the row has client 13 and 2024, not the source's 99 and 2020.
    EXPECT_EQ(Sql("SELECT * FROM PersonalTaxDataFlags"), "1|13|2024|0|1|0");

    flags->Clear();
    // The getter does not load by itself, so a cleared record answers false although the row still
    // holds 1.
    EXPECT_FALSE(flags->GetR40Produced());
    EXPECT_TRUE(flags->EnsurePopulated() && flags->GetR40Produced());
}

TEST_F(ClientDataFlagsTest, TheAccessClassesReachTheSameRecords) {
    using namespace PersonalTax::Data;
    P11dDataFlagsData warnings;
    warnings.SetP11DbShowSoftWarning(true);
    ASSERT_TRUE(P11dDataFlagsDA(kBusiness).Create(warnings));
    EXPECT_TRUE(Broker::GetP11dDataFlags(kBusiness)->GetP11DbShowSoftWarning());

    const auto flags = Broker::GetTrustTaxDataFlags(kTrust, 2023);
    flags->SetClientIsInUse(true);
    ASSERT_TRUE(flags->EnsurePersisted());
    TrustTaxDataFlagsDA lastYear(kTrust, 2023), thisYear(kTrust, 2024);
    EXPECT_FALSE(thisYear.Read());
    // Update has to add the missing 2024 row under its own key and leave the 2023 row alone.
    ASSERT_TRUE(lastYear.Read() && thisYear.Update(lastYear.get_Data()));
    EXPECT_EQ(Sql("SELECT TaxYear, ClientInUse FROM TrustTaxDataFlags"), "2023|1\n2024|1");
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
