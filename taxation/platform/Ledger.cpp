#include <taxation/platform/ErrorReport.h>
#include <taxation/platform/Ledger.h>
#include <taxation/platform/Postings.h>
#include <taxation/platform/Record.h>
#include <taxation/platform/Setup.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/Numbering.h>

#include <concepts>
#include <cstring>

namespace Dovu::Platform {
namespace {

using namespace DataAccess::TaxationData;

// The number is unique by itself; the person is in the key so that a query can select by it.
#define LEDGER_POSTING_KEY(COLUMN) \
    COLUMN(long, Client)           \
    COLUMN(long, Number)           \
    COLUMN(long, Person)

class CLedgerPostingDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CLedgerPostingDAO, LEDGER_POSTING_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, POSTING_FIELDS)
    DOVU_TABLE()
};
DOVU_DEFINE_RECORD(CLedgerPostingDAO)
DOVU_QUERY(CLedgerPostingDAQuery, CLedgerPostingDAO, LEDGER_POSTING_KEY);

/// Fills a zeroed field of a packed record, which may lie at any address. A text keeps room for its zero.
template <class Field, class Value>
void Pack(void* field, const Value& value) {
    if constexpr (std::same_as<Value, std::string>) {
        value.copy(static_cast<char*>(field), sizeof(Field) - 1);
    } else {
        const auto packed = static_cast<Field>(value);
        std::memcpy(field, &packed, sizeof packed);
    }
}

TLD_POSTING_DATA ToPostingData(const CLedgerPostingDAO& record) {
    TLD_POSTING_DATA data{};
    data.number = static_cast<std::int32_t>(record.GetNumber());
#define PACK_FIELD(Type, Name) Pack<decltype(data.Name)>(&data.Name, record.Get##Name());
    POSTING_FIELDS(PACK_FIELD)
    return data;
}

CLedgerPostingDAO ToRecord(const TLD_POSTING_DATA& data) {
    CLedgerPostingDAO record;
#define UNPACK_FIELD(Type, Name) record.Set##Name(PostingField(data.Name));
    POSTING_FIELDS(UNPACK_FIELD)
    return record;
}

}  // namespace

long AddPosting(const NewPosting& posting) {
    if (posting.client.InternalId() == 0) return 0;
    // The store refuses a day that is no date, and the empty date may stand in most columns, but not here.
    if (posting.date == 0) {
        _exgen_error(0, "a posting needs a date, so it is not stored", 0, "Ledger", __LINE__);
        return 0;
    }
    return Detail::SaveNumbered("posting", [&](long number) {
        CLedgerPostingDAO record = ToRecord(posting.details);
        record.SetClient(posting.client.InternalId());
        record.SetNumber(number);
        record.SetPerson(posting.person.InternalId());
        record.Setaccount(posting.account);
        record.Setdate(posting.date);
        record.Setamount(posting.amount);
        record.Setnarrative(posting.narrative);
        return record.Update();
    });
}

// No posting is given for two periods. A reader writes back the flags of all that it was given, so
// saving one period would undo what had since been marked in the other.
int ap_get_account_postings_for_pdo(long client, unsigned long* postingEntry, const std::vector<DOVU_ACCOUNT>* accounts,
                                    long person, long periodEnd, std::vector<TLD_POSTING_DATA>* postings) {
    if (!postingEntry || !accounts || !postings) return 0;
    qper_BAP period;
    if (!qper_BAP_FCB().find_for_date(client, periodEnd, false, kAnnualPeriod, period)) return 0;
    const long periodStart = StartOfPeriod(period);
    if (*postingEntry == 0) *postingEntry = ap_get_posting_entry(client, static_cast<long>(period.BAP()));

    CLedgerPostingDAQuery query;
    query.SetClient(client);
    query.SetPerson(person);
    query.ExecuteQuery();

    postings->clear();
    for (const auto* record : query.ResultsOf<CLedgerPostingDAO>()) {
        const bool inPeriod = periodStart <= record->Getdate() && record->Getdate() <= periodEnd;
        if (inPeriod && std::ranges::count(*accounts, record->Getaccount()) != 0) {
            postings->push_back(ToPostingData(*record));
        }
    }
    return 1;
}

int ap_update_account_posting_flags(long client, unsigned long, long number, long flags) {
    return Save([&] {
        CLedgerPostingDAQuery query;
        query.SetClient(client);
        query.SetNumber(number);
        query.ExecuteQuery();
        const auto found = query.ResultsOf<CLedgerPostingDAO>();
        if (found.empty()) return false;
        found.front()->Setflags(flags);
        return found.front()->Update();
    });
}

}  // namespace Dovu::Platform
