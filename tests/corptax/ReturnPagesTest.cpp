/*
 * Checks that the smaller pages of a return store their fields, and how each treats a repeated
 * request. They differ in this: the exchange rate is read into a new page for each request, the
 * developer tax claim is shared until a read is forced, and the company information cannot be
 * saved at all. The last test has two processes save data flags for one CTAP.
 */
#include <taxation/corptax/CompanyInformation.h>
#include <taxation/corptax/CoronavirusSupportSchemesAndOverpayments.h>
#include <taxation/corptax/DataFlags.h>
#include <taxation/corptax/Declaration.h>
#include <taxation/corptax/EnergyProfitsLevy.h>
#include <taxation/corptax/ExchangeRate.h>
#include <taxation/corptax/ExporterInformation.h>
#include <taxation/corptax/RPDProfitsAndRPDTPayable.h>
#include <taxation/corptax/RPDTGroupReliefClaim.h>
#include <taxation/corptax/RPDTGroupReliefSurrender.h>
#include <taxation/corptax/RPDTGroupReliefValues.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr KOMA_INT_REF kClient{ClientKind::Business, 12};
constexpr long kPeriod = 5;

using ReturnPagesTest = TaxationTest;

// ExpectRoundTrip is given this as a function without arguments, so it can make another page with
// the same key. The pages belong to the second CTAP.
template <class Page>
counted_ptr<Page> New() {
    return Page::Create(kClient, kPeriod, CTAP_SECOND);
}

TEST_F(ReturnPagesTest, EveryPageRoundTripsUnderItsOwnRecordType) {
    ExpectRoundTrip(New<CDeclaration>, EACH_FIELD(CT600_DECLARATION_FIELDS));
    ExpectRoundTrip(New<CExchangeRate>, EACH_FIELD(EXCHANGE_RATE_FIELDS));
    ExpectRoundTrip(New<CCoronavirusSupportSchemesAndOverpayments>, EACH_FIELD(CORONAVIRUS_SUPPORT_FIELDS));
    ExpectRoundTrip(New<CExporterInformation>, EACH_FIELD(EXPORTER_INFORMATION_FIELDS));
    ExpectRoundTrip(New<CEnergyProfitsLevy>, EACH_FIELD(ENERGY_PROFITS_LEVY_FIELDS));
    ExpectRoundTrip(New<RPDProfitsAndRPDTPayable>, EACH_FIELD(RPD_PROFITS_FIELDS));
    ExpectRoundTrip(New<CRPDTGroupReliefValues>, EACH_FIELD(RPDT_GROUP_RELIEF_VALUES_COLUMNS));
    ExpectRoundTrip(New<CRPDTGroupReliefClaim>, EACH_FIELD(RPDT_CLAIM_FIELDS));
    ExpectRoundTrip(New<CRPDTGroupReliefSurrender>, EACH_FIELD(RPDT_SURRENDER_FIELDS));

    // The round trips above leave one record for each page. A page saved under another's type
    // would make a number here missing or repeated, and a page added above needs its type in this
    // list.
    CCorporationsDAQuery query;
    query.ExecuteQuery();
    std::vector<int> types;
    for (const auto* record : query.ResultsOf<CCorporationsBaseDAO>()) types.push_back(record->GetRecordType());
    EXPECT_THAT(types, testing::ElementsAre(15, 248, 257, 260, 261, 262, 263, 264, 266));
}

TEST_F(ReturnPagesTest, TheCompanyInformationIsReadButNeverWritten) {
    // The page has no save that works, so the record is written directly.
    CCorporations_CT600_CompInfoDAO record;
    AddressCTAP(record, {kClient, kPeriod, CTAP_SECOND});
    record.SetCT600_CompInfo_CompanyType(3);
    record.SetCT600_CompInfo_NorthernIrelandSME(true);
    ASSERT_TRUE(record.Update());

    const auto second = Broker::GetCompanyInformation(kClient, kPeriod, CTAP_SECOND);
    EXPECT_EQ(second->GetCT600_CompInfo_CompanyType(), 3);
    EXPECT_TRUE(second->GetCT600_CompInfo_NorthernIrelandSME());

    // Nothing is stored for the first CTAP, and here that makes the read itself false.
    const auto first = Broker::GetCompanyInformation(kClient, kPeriod, CTAP_FIRST);
    EXPECT_FALSE(first->EnsurePersisted());
    EXPECT_FALSE(first->EnsurePopulated());
}

TEST_F(ReturnPagesTest, EachSequenceNumberIsADeclarationOfItsOwn) {
    const auto page = New<CDeclaration>();
    page->SetName("A. Director");
    ASSERT_TRUE(page->EnsurePersisted());
    // The sequence number is part of the key, so the second save adds a record and leaves that of
    // A. Director alone.
    page->SetSequenceNo(1);
    page->SetName("B. Secretary");
    ASSERT_TRUE(page->EnsurePersisted());

    const auto shared = Broker::GetDeclaration(kClient, kPeriod, CTAP_SECOND);
    EXPECT_EQ(shared->GetName(), "A. Director");
    // The copy brings the sequence number along with the name. The forced read proves it: under
    // the old number it would bring back A. Director.
    shared->Copy(page);
    ASSERT_TRUE(shared->EnsurePopulated(true));
    EXPECT_EQ(shared->GetName(), "B. Secretary");
}

TEST_F(ReturnPagesTest, CoronavirusOverpaymentNowDue) {
    const auto page = Broker::GetCoronavirusSupportSchemesAndOverpayments(kClient, kPeriod, CTAP_FIRST);
    // An amount this close to 0 does not count as data.
    page->SetCJRSAndJSSOverpayment(1e-9);
    EXPECT_FALSE(page->HasData());

    page->SetCJRSAndJSSReceived(1000);
    page->SetCJRSAndJSSEntitlement(600);
    page->SetCJRSAndJSSOverpayment(100);
    page->SetJRBAndOTHOOverpayments(50);
    EXPECT_TRUE(page->HasData());
    // 1,000 received less 600 of entitlement is 400; less the overpayment of 100 and plus the
    // other 50, that is 350.
    EXPECT_EQ(page->GetCoronavirusSupportSchemesOverpaymentsNowDue(), 350);

    ASSERT_TRUE(page->EnsurePersisted() && page->EnsurePopulated());
    page->Clear();
    EXPECT_FALSE(page->HasData() || page->IsPopulated());
}

TEST_F(ReturnPagesTest, EveryRequestForTheExchangeRateReadsANewPage) {
    const auto before = Broker::GetExchangeRate(kClient, kPeriod, CTAP_FIRST);
    before->SetExchangeRate(1.15);
    ASSERT_TRUE(before->EnsurePersisted());
    // Left unsaved, the 2 tells the two pages apart: a new request must give the stored 1.15,
    // while this page keeps its own figure.
    before->SetExchangeRate(2);

    EXPECT_EQ(Broker::GetExchangeRate(kClient, kPeriod, CTAP_FIRST)->GetExchangeRate(), 1.15);
    EXPECT_EQ(before->GetExchangeRate(), 2);

    // So a rate set on one page is not saved by another got after it: the second stores what was stored, none.
    Broker::GetExchangeRate(kClient, kPeriod, CTAP_SECOND)->SetExchangeRate(1.2);
    EXPECT_TRUE(Broker::GetExchangeRate(kClient, kPeriod, CTAP_SECOND)->EnsurePersisted());
    EXPECT_EQ(Broker::GetExchangeRate(kClient, kPeriod, CTAP_SECOND)->GetExchangeRate(), 0);
}

TEST_F(ReturnPagesTest, ADeveloperTaxPageIsReadAgainOnlyWhenForced) {
    const auto claim = [](bool force) { return Broker::GetRPDTGroupReliefClaim(kClient, kPeriod, CTAP_FIRST, force); };
    // A claim with a total of 0 is stored first, so the forced read has a record to find and the
    // unsaved 500 gives way to 0.
    ASSERT_TRUE(claim(false)->EnsurePersisted());
    claim(false)->Set_RPDTClaimTotal(500);
    EXPECT_EQ(claim(false)->Get_RPDTClaimTotal(), 500);
    EXPECT_EQ(claim(true)->Get_RPDTClaimTotal(), 0);
}

// This is the other host's part: it sets one flag on its own page, saves it and returns whether
// the save succeeded. The CTAP comes as an int and is cast back.
const ProcessWork<ReturnPagesTest, int> kMarkInUse([](ReturnPagesTest&, int ctap) {
    const auto flags = Broker::GetDataFlags(kClient, kPeriod, static_cast<CTAPNo>(ctap));
    flags->SetClientIsInUse(true);
    return flags->EnsurePersisted();
});

TEST_F(ReturnPagesTest, TwoHostsThatSetDifferentDataFlagsKeepBoth) {
    // The flags of the second CTAP have been stored before; those of the first not yet.
    ASSERT_TRUE(New<CDataFlags>()->EnsurePersisted());
    for (const CTAPNo ctap : {CTAP_FIRST, CTAP_SECOND}) {
        // The flags must be got before the other process runs. This page then still holds the
        // in-use flag as it was, and its save must store the flag changed here without putting the
        // old value back over the other.
        const auto flags = Broker::GetDataFlags(kClient, kPeriod, ctap);
        InAnotherProcess(kMarkInUse, ctap);
        flags->SetCreativeIndustriesUpgrade(true);
        ASSERT_TRUE(flags->EnsurePersisted());

        // The restart makes the checks read the record and not the page that was just saved.
        Restart();
        const auto stored = Broker::GetDataFlags(kClient, kPeriod, ctap);
        EXPECT_TRUE(stored->GetClientIsInUse()) << ctap;
        EXPECT_TRUE(stored->GetCreativeIndustriesUpgrade()) << ctap;
    }
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
