#include <benchmarks/Harness.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr int kParticipants = 100;
constexpr int kDirectors = 10;
constexpr DOVU_ACCOUNT kDirectorsLoanAccount{727, 2};

/// A close company whose first CTAP's page has lines for other participants and for directors, each
/// director with a loan posted in the period.
struct CloseCompany {
    CloseCompany() {
        const bool saved = Save([&] {
            for (int director = 1; director <= kDirectors; ++director) {
                const KOMA_INT_REF person = AddPerson({.surname = "Director " + std::to_string(director)});
                AddInvolvement({.business = client, .involved = person, .acOrder = director});
                AddPosting({client, person, kDirectorsLoanAccount, qb_builddate(1, 6, 2023), 1000.0 * director});
            }
            const auto participants = Page()->GetOtherParticipants();
            for (int participant = 1; participant <= kParticipants; ++participant) {
                const auto line = participants->AddNewItem();
                line->SetName("Participant " + std::to_string(participant));
                line->SetLoanOutstanding(100.0 * participant);
            }
            return Page()->EnsurePersisted();
        });
        Require(saved && Page()->GetDirectors()->GetNumberOfItems() == kDirectors, "store the page");
    }

    counted_ptr<CCorpLoan> Page() const { return Broker::GetCorpLoan(client, period, CTAP_FIRST); }

    const KOMA_INT_REF client = AddBusiness({.name = "Close Ltd", .incorporated = qb_builddate(1, 1, 2023)});
    const long period = AddAccountPeriod(client, qb_builddate(31, 12, 2023));
};

// Both writers change a figure on every line: SQLite does not write a row that stays the same.
void RepayOneMore(auto& lines) {
    for (const auto& line : lines) {
        const CCorpLoanRepayment repaid = line->GetRepaymentWithin9Months();
        line->SetRepaymentWithin9Months({repaid.GetRepaid() + 1, repaid.GetReleased(), repaid.GetDate()});
    }
}

void ReadChangeAndSave(benchmark::State& state) {
    const ScratchStore store;
    const CloseCompany company;
    for (auto _ : state) {
        const auto page = company.Page();
        Require(page->EnsurePopulated(true), "read the page");
        RepayOneMore(*page->GetOtherParticipants());
        RepayOneMore(*page->GetDirectors());
        Require(page->EnsurePersisted(), "save the page");
    }
}

/// Adds 1 to the column of every row of the table, each written by its key, in the open transaction.
class BareLines {
public:
    BareLines(const BareDatabase& database, const std::string& table, const std::string& column)
        : m_keys(database.Prepare("SELECT BusinessNumber, AccountPeriod, CTAPNumber, RecordType, Sequence FROM " +
                                  table + " WHERE Sequence > 0")),
          m_update(database.Prepare("UPDATE " + table + " SET " + column + " = " + column +
                                    " + 1 WHERE BusinessNumber = ? AND AccountPeriod = ? AND CTAPNumber = ? AND "
                                    "RecordType = ? AND Sequence = ?")) {}

    int WriteAll() const {
        int written = 0;
        while (sqlite3_step(m_keys.get()) == SQLITE_ROW) {
            for (int key = 0; key < sqlite3_column_count(m_keys.get()); ++key) {
                sqlite3_bind_int64(m_update.get(), key + 1, sqlite3_column_int64(m_keys.get(), key));
            }
            Require(sqlite3_step(m_update.get()) == SQLITE_DONE, "write a row");
            sqlite3_reset(m_update.get());
            ++written;
        }
        sqlite3_reset(m_keys.get());
        return written;
    }

private:
    BareDatabase::Statement m_keys;
    BareDatabase::Statement m_update;
};

void BareWritesAndCommit(benchmark::State& state) {
    const ScratchStore store;
    const CloseCompany company;
    const BareDatabase database(store);
    const BareLines participants(database, "Corporations_CT600_A_LOAN_Participant",
                                 "CT600_A_Loan_Participant_RepaidWithin9Month");
    const BareLines directors(database, "Corporations_CT600_A_LOAN_Director",
                              "CT600_A_Loan_Director_RepaidWithin9Month");
    for (auto _ : state) {
        database.Execute("BEGIN IMMEDIATE");
        const int written = participants.WriteAll() + directors.WriteAll();
        database.Execute("COMMIT");
        Require(written == kParticipants + kDirectors, "write the lines");
    }
}

const Ratio kSave("Loans: read, change, save 100 participants, 10 directors / bare writes", 1.5, ReadChangeAndSave,
                  BareWritesAndCommit);

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
