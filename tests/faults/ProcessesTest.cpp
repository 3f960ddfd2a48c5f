#include <taxation/assets/AssetCollection.h>
#include <taxation/client/AccountPeriods.h>
#include <taxation/corptax/CorpTradingLosses.h>
#include <taxation/loans/CorpLoansCollection.h>
#include <taxation/platform/records/LossesRecords.h>

#include <tests/support/Fixture.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Figures = std::vector<double>;

constexpr long kStart = Day(1, 1, 2022), kEnd = Day(30, 6, 2023);
constexpr long kPlant = 523, kAssets = 20;
constexpr unsigned kParticipants = 3;

struct Company {
    KOMA_INT_REF client;
    long period;
};

Company AddCompany() {
    const KOMA_INT_REF client = AddBusiness({.chart = "PLNT", .incorporated = kStart});
    AddInvolvement({client, AddPerson({})});
    return {client, AddAccountPeriod(client, kEnd)};
}

bool SaveRegister(const Company& company, double figure) {
    const auto assets = Broker::GetAssetCollection(company.client, kStart, kEnd, false);
    while (assets->GetNumberOfAssets() < kAssets) {
        const auto asset = CAsset::Create(CompanyType::LimitedCompany, company.client);
        asset->SetGroup(kPlant);
        asset->SetAssetNo(assets->GetNextFreeAssetNumber(kPlant));
        assets->Add(asset);
    }
    for (const auto& asset : *assets) asset->SetPrice(figure);
    return assets->EnsurePersisted();
}

Figures ReadRegister(const Company& company) {
    Figures figures;
    const auto assets = Broker::GetAssetCollection(company.client, kStart, kEnd, false);
    for (const auto& asset : *assets) figures.push_back(asset->GetPrice());
    return figures;
}

/// Replaces the participants, so that the save deletes as well as writes.
bool SaveLoans(const Company& company, double figure) {
    for (const CTAPNo ctap : {CTAP_FIRST, CTAP_SECOND}) {
        const auto page = Broker::GetCorpLoan(company.client, company.period, ctap);
        page->SetTotalLoansOutstanding(LoanAmount::Overwritten(figure));
        page->GetDirectors()->GetItem(0)->SetRepaymentWithin9Months({figure, 0, kEnd});
        const auto others = page->GetOtherParticipants();
        while (const auto line = others->GetItem(0)) others->Remove(line->GetSequenceNumber());
        while (others->GetNumberOfItems() < kParticipants) others->AddNewItem()->SetLoanOutstanding(figure);
    }
    return Broker::GetCorpLoansCollection(company.client, company.period)->EnsurePersisted();
}

Figures ReadLoans(const Company& company) {
    Figures figures;
    for (const CTAPNo ctap : {CTAP_FIRST, CTAP_SECOND}) {
        const auto page = Broker::GetCorpLoan(company.client, company.period, ctap);
        figures.push_back(page->GetTotalLoansOutstanding().GetValue());
        for (const auto& line : *page->GetDirectors()) figures.push_back(line->GetRepaymentWithin9Months().GetRepaid());
        for (const auto& line : *page->GetOtherParticipants()) figures.push_back(line->GetLoanOutstanding().GetValue());
    }
    return figures;
}

/// A figure for each of the three records that the page is spread over.
bool SaveLosses(const Company& company, double figure) {
    const auto losses = Broker::GetCorporationTradingLosses(company.client, company.period, CTAP_FIRST, 0);
    losses->SetBroughtForward(figure);
    losses->SetSurrenderedToGroup(figure);
    losses->SetLessUtilizedAgainstInvestIncome(figure);
    return losses->EnsurePersisted();
}

Figures ReadLosses(const Company& company) {
    const auto losses = Broker::GetCorporationTradingLosses(company.client, company.period, CTAP_FIRST, 0);
    CCorporations_SchdDIIIDAO schedule;
    AddressCTAP(schedule, *losses);
    schedule.Read();
    return {losses->GetBroughtForward(), losses->GetSurrenderedToGroup(), schedule.GetSchdDIII_D1BroughtForward()};
}

/// Each save puts one figure in all of its records, so one that is there in part reads as a mixture.
constexpr struct Page {
    const char* name;
    bool (*save)(const Company&, double figure);
    Figures (*read)(const Company&);
    std::size_t records;
} kPages[] = {
    {"register", SaveRegister, ReadRegister, kAssets},
    {"loans", SaveLoans, ReadLoans, 2 * (2 + kParticipants)},
    {"trading losses", SaveLosses, ReadLosses, 3},
};
constexpr long kPageCount = std::ssize(kPages);

/// Carries ticks from other processes to this one, in a file that only grows: one byte a tick.
class Ticks {
public:
    explicit Ticks(std::filesystem::path file) : m_file(std::move(file)) {}

    const std::filesystem::path& File() const { return m_file; }

    /// In a process that ticks.
    static bool Tick(const std::string& file) {
        std::ofstream ticks(file, std::ios::binary | std::ios::app);
        return static_cast<bool>(ticks << '.' << std::flush);
    }

    /// Waits for a tick that this has not seen yet. False once there are none and `writer` has ended.
    bool Await(TestProcess& writer) {
        while (Count() == m_seen) {
            if (writer.HasEnded() && Count() == m_seen) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ++m_seen;
        return true;
    }

private:
    std::uintmax_t Count() const {
        std::error_code missing;
        const std::uintmax_t ticks = std::filesystem::file_size(m_file, missing);
        return missing ? 0 : ticks;
    }

    std::filesystem::path m_file;
    std::uintmax_t m_seen = 0;
};

class ProcessesTest : public TaxationTest {
public:
    /// Has a process make the saves that follow number `last`, and kills it `fraction` of the way through
    /// about a round of them. Gives the number of the last save that it saw succeed.
    long SaveUntilKilled(const Company& company, long last, double fraction);

    // The saves take the pages in turn, and each has its own number as its figure.

    static const Page& PageOf(long number) { return kPages[number % kPageCount]; }
    static Figures FiguresOf(long number) { return Figures(PageOf(number).records, static_cast<double>(number)); }
    static bool SaveNumber(const Company& company, long number) {
        return PageOf(number).save(company, static_cast<double>(number));
    }

    static void ExpectStoredUpTo(const Company& company, long last) {
        for (long number = last - kPageCount + 1; number <= last; ++number) {
            EXPECT_EQ(PageOf(number).read(company), FiguresOf(number)) << PageOf(number).name;
        }
    }
};

Company CompanyOf(long client, long period) {
    return {{ClientKind::Business, client}, period};
}

/// Saves until it is killed, with a tick after each save.
const ProcessWork<ProcessesTest, long, long, long, std::string> kSaveUntilKilled([](ProcessesTest&, long client,
                                                                                    long period, long last,
                                                                                    const std::string& ticks) {
    const Company company = CompanyOf(client, period);
    while (ProcessesTest::SaveNumber(company, ++last) && Ticks::Tick(ticks)) continue;
    return false;
});

long ProcessesTest::SaveUntilKilled(const Company& company, long last, double fraction) {
    Ticks saved(ScratchDirectory() / "saved");
    std::filesystem::remove(saved.File());
    TestProcess process =
        StartProcess(kSaveUntilKilled, company.client.InternalId(), company.period, last, saved.File().string());

    // The first save also opens the store. The next round shows how fast the machine is just now.
    last += saved.Await(process);
    const auto roundBegan = std::chrono::steady_clock::now();
    for (long i = 0; i < kPageCount; ++i) last += saved.Await(process);
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - roundBegan) * fraction);

    process.Kill();
    EXPECT_EQ(process.Wait(), TestProcess::kKilled) << "a save failed before the kill";
    while (saved.Await(process)) ++last;
    return last;
}

// DOVU_KILLS asks for a longer run.
TEST_F(ProcessesTest, AKillLosesNoSaveThatSucceededAndLeavesNoneInPart) {
    const char* setting = std::getenv("DOVU_KILLS");
    const int kills = setting ? std::stoi(setting) : 12;
    std::random_device random;
    const Company company = AddCompany();

    long last = 0;
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        last = SaveUntilKilled(company, last, std::uniform_real_distribution()(random));

        // The save that was under way may have committed.
        if (PageOf(last + 1).read(company) == FiguresOf(last + 1)) ++last;
        ExpectStoredUpTo(company, last);
        EXPECT_EQ(Sql("PRAGMA integrity_check"), "ok");
    }
    RecordProperty("saves", std::to_string(last));
}

constexpr int kCompaniesEach = 5;

long LastSaveOf(const Company& company) {
    return 100 * company.client.InternalId();
}

/// Waits for the starting gun, a file, and then enters its companies.
const ProcessWork<ProcessesTest, std::string> kEnterCompanies([](ProcessesTest&, const std::string& startingGun) {
    while (!std::filesystem::exists(startingGun)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < kCompaniesEach; ++i) {
        const Company company = AddCompany();
        for (long toGo = 2 * kPageCount; toGo-- > 0;) {
            if (company.period == 0 || !ProcessesTest::SaveNumber(company, LastSaveOf(company) - toGo)) return false;
        }
    }
    return true;
});

TEST_F(ProcessesTest, FourAtOnceSaveTheirOwnClientsIntoANewDirectory) {
    constexpr int kProcesses = 4;
    const auto startingGun = ScratchDirectory() / "starting gun";
    std::filesystem::remove(DataDirectory());

    std::vector<TestProcess> processes;
    for (int process = 0; process < kProcesses; ++process) {
        processes.push_back(StartProcess(kEnterCompanies, startingGun.string()));
    }
    std::ofstream(startingGun) << "go";
    for (TestProcess& process : processes) EXPECT_EQ(process.Wait(), 0);

    // The companies share their run of ids with their directors.
    int companies = 0;
    for (long id = 1; id <= 2 * kProcesses * kCompaniesEach; ++id) {
        const KOMA_INT_REF client(ClientKind::Business, id);
        const auto periods = Broker::GetAccountPeriods(client);
        for (const auto& period : *periods) {
            const Company company{client, period->GetPeriodRecNo()};
            ExpectStoredUpTo(company, LastSaveOf(company));
            ++companies;
        }
    }
    EXPECT_EQ(companies, kProcesses * kCompaniesEach);
    EXPECT_EQ(Sql("PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
