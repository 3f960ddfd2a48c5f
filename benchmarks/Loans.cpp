#include <benchmarks/Harness.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// A line as a program without the library would hold it: its key, its name, and its other columns as numbers.
struct BareLine {
    std::array<sqlite3_int64, 5> key{};
    std::string name;
    std::array<double, 24> numbers{};
};

/// The lines of one table as a program without the library would save a change to them: selected into plain
/// structs, one figure changed in memory, and that column written back by key.
class BareLines {
public:
    BareLines(const BareDatabase& database, const std::string& table, const std::string& changed)
        : m_select(database.Prepare("SELECT * FROM " + table + " WHERE Sequence > 0")),
          m_update(database.Prepare("UPDATE " + table + " SET " + changed +
                                    " = ? WHERE BusinessNumber = ? AND AccountPeriod = ? AND CTAPNumber = ? AND "
                                    "RecordType = ? AND Sequence = ?")) {
        sqlite3_stmt* select = m_select.get();
        for (int column = kKeyColumns; column < sqlite3_column_count(select); ++column) {
            const bool text = std::string_view(sqlite3_column_decltype(select, column)) == "TEXT";
            m_isText.push_back(text);
            if (changed == sqlite3_column_name(select, column)) m_changed = m_numbers;
            if (!text) ++m_numbers;
        }
        Require(m_changed >= 0 && m_numbers <= std::ssize(BareLine{}.numbers), "find the columns");
    }

    void Read() {
        m_lines.clear();
        sqlite3_stmt* row = m_select.get();
        while (sqlite3_step(row) == SQLITE_ROW) {
            BareLine& line = m_lines.emplace_back();
            for (int key = 0; key < kKeyColumns; ++key) line.key[key] = sqlite3_column_int64(row, key);
            for (int column = kKeyColumns, number = 0; column < kKeyColumns + std::ssize(m_isText); ++column) {
                if (m_isText[column - kKeyColumns]) {
                    line.name.assign(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                                     sqlite3_column_bytes(row, column));
                } else {
                    line.numbers[number++] = sqlite3_column_double(row, column);
                }
            }
        }
        sqlite3_reset(row);
    }

    /// Adds 1 to the changed figure of every line.
    void Change() {
        for (BareLine& line : m_lines) line.numbers[m_changed] += 1;
    }

    /// Writes the changed figure of every line by its key, in the open transaction.
    int Write() const {
        sqlite3_stmt* update = m_update.get();
        for (const BareLine& line : m_lines) {
            sqlite3_bind_double(update, 1, line.numbers[m_changed]);
            for (int key = 0; key < kKeyColumns; ++key) sqlite3_bind_int64(update, key + 2, line.key[key]);
            Require(sqlite3_step(update) == SQLITE_DONE && sqlite3_changes(sqlite3_db_handle(update)) == 1,
                    "write a row");
            sqlite3_reset(update);
        }
        return static_cast<int>(m_lines.size());
    }

private:
    static constexpr int kKeyColumns = 5;

    BareDatabase::Statement m_select;
    BareDatabase::Statement m_update;
    std::vector<bool> m_isText;  // for each column after the key
    int m_numbers = 0;
    int m_changed = -1;  // the changed column's place among the numbers
    std::vector<BareLine> m_lines;
};

void BareReadChangeAndWrite(benchmark::State& state) {
    const ScratchStore store;
    const CloseCompany company;
    const BareDatabase database(store);
    BareLines participants(database, "Corporations_CT600_A_LOAN_Participant",
                           "CT600_A_Loan_Participant_RepaidWithin9Month");
    BareLines directors(database, "Corporations_CT600_A_LOAN_Director", "CT600_A_Loan_Director_RepaidWithin9Month");
    for (auto _ : state) {
        participants.Read();
        directors.Read();
        participants.Change();
        directors.Change();
        database.Execute("BEGIN IMMEDIATE");
        const int written = participants.Write() + directors.Write();
        database.Execute("COMMIT");
        Require(written == kParticipants + kDirectors, "write the lines");
    }
}

const Ratio kSave("Loans: read, change, save 100 participants, 10 directors / bare", 1.5, ReadChangeAndSave,
                  BareReadChangeAndWrite);

/// Adds `count` lines to a new collection of the company's first CTAP. Making the collection and letting it go
/// are not timed.
Measurement AddLines(int count) {
    return [=](benchmark::State& state) {
        const ScratchStore store;
        const CloseCompany company;
        for (auto _ : state) {
            state.PauseTiming();
            auto lines = CreateCorpLoanParticipantCollection(company.client, company.period, CTAP_FIRST);
            state.ResumeTiming();
            for (int line = 0; line < count; ++line) lines->AddNewItem();
            state.PauseTiming();
            Require(std::cmp_equal(lines->GetNumberOfItems(), count), "add the lines");
            lines = {};
            state.ResumeTiming();
        }
    };
}

// Ten times the lines, with a fourth more for the processor's caches, which hold the smaller page's lines.
const Ratio kAdd("Loans: add 10,000 lines / add 1,000 lines", 12.5, AddLines(10'000), AddLines(1'000));

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
