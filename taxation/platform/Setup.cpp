/*
 * Enters clients and the records that refer to them by internal id: involvements, account
 * properties, periods and posting entries. New numbers come from `Detail::SaveNumbered`, which
 * passes a number to a callback that writes the records under it and answers whether that worked.
 * Where a check or lookup must hold until the write is done, both stand inside one `Save`. Refused
 * input ends a call before it writes a record.
 */
#include <taxation/platform/Date.h>
#include <taxation/platform/ErrorReport.h>
#include <taxation/platform/Postings.h>
#include <taxation/platform/Setup.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/AccountPropertyFiles.h>
#include <taxation/platform/detail/Numbering.h>
#include <taxation/platform/detail/UsageFiles.h>
#include <taxation/platform/records/BusinessRecords.h>
#include <taxation/platform/records/InvolvementRecords.h>
#include <taxation/platform/records/PostingEntryRecords.h>

#include <functional>
#include <string>
#include <utility>

namespace Dovu::Platform {
namespace {

using namespace DataAccess::TaxationData;

/// Enters a client under a new internal id, together with the records that `addRecords` writes for it.
KOMA_INT_REF AddClient(int kind, const std::function<bool(long internalId)>& addRecords) {
    // The visible id starts out as the decimal text of the internal id, so client 57 gets "57".
    // `addRecords` runs only after the identity has been written.
    const long internalId = Detail::SaveNumbered("client", [&](long number) {
        CClientIDBaseDAO identity;
        identity.SetInternal_id(number);
        identity.SetRecord_type(static_cast<signed char>(kind));
        identity.SetVisible_id(std::to_string(number));
        return identity.Update() && addRecords(number);
    });
    // A number of 0 means that nothing was stored, and it becomes the empty reference, whose
    // internal id is 0.
    return internalId != 0 ? KOMA_INT_REF(kind, internalId) : KOMA_INT_REF();
}

bool AddChart(long internalId, const std::string& chartName) {
    // Having no chart counts as success; false here would make the whole `AddBusiness` fail.
    if (chartName.empty()) return true;
    CClientChartDAO chart;
    chart.SetInternal_id(internalId);
    chart.SetChartName(chartName);
    return chart.Update();
}

/// A client that has no posting code for the chart gets its internal id as one.
bool AddBusinessTaxEntry(long internalId, const std::string& chart, long number) {
    CClientChartPostingCodeBaseDAO code;
    code.SetChartName(chart);
    code.SetBus_recno(internalId);
    // Only a missing record gets the default. A code that was read is kept, and the entry below
    // goes under it.
    if (!code.Read()) code.SetPost_file(std::to_string(internalId));

    CBusinessTaxPostingBaseDAO entry;
    entry.SetChartName(chart);
    entry.SetPostingCode(code.GetPost_file());
    entry.SetRecord_type(CBusinessTaxPostingBaseDAO::kEntryRecordType);
    // Serial and entry number are both the number of the posting entry, which ties the two records
    // together.
    entry.SetSerial_no(number);
    entry.SetEntry_no(number);
    return code.Update() && entry.Update();
}

// Both records are written in one callback under one number, so a failure of either fails the
// step. A client without a chart gets the posting entry alone.
long AddNewPostingEntry(long internalId, long periodRecNo) {
    return Detail::SaveNumbered("posting entry", [&](long number) {
        CPeriodPostingEntryDAO record;
        record.SetClient(internalId);
        record.SetPeriod_recno(periodRecNo);
        record.SetEntry_no(number);
        const std::optional<std::string> chart = ChartIdOf(internalId);
        return record.Update() && (!chart || AddBusinessTaxEntry(internalId, *chart, number));
    });
}

/// Reports why a call stores nothing.
void Refuse(const std::string& why) {
    // Every refusal is reported from this one line, so `why` has to say which input was refused.
    _exgen_error(0, why.c_str(), 0, "Setup", __LINE__);
}

std::string DateText(long date) {
    return qdt_DATE_VALUE(date).string_value().str();
}

/// Why a business cannot have these dates; empty when it can. Each is the empty date or a day of the calendar.
std::string FaultOfDates(const NewBusiness& business) {
    const std::pair<const char*, long> dates[] = {
        {"incorporated", business.incorporated},
        {"began to trade", business.tradeBegun},
        {"ceased to trade", business.tradeEnded},
    };
    // The first bad date decides: if the start and the end of trade are both wrong, only the start
    // is reported. A date of 0 passes as not given.
    for (const auto& [event, date] : dates) {
        if (date != 0 && !IsCalendarDay(date)) {
            return "a business cannot have " + std::string(event) + " on day " + std::to_string(date) +
                   ", which is no date of the calendar";
        }
    }
    return {};
}

/// Why the client cannot have a period that ends on `endDate`; empty when it can. Each period runs from the
/// day after the one before it ends, and the first from incorporation, or else from the start of trade.
std::string FaultOfPeriodEnd(long client, long endDate) {
    const std::string ending = "a period of account of client " + std::to_string(client) + " cannot end on ";
    // Comes first, so that the comparison and `DateText` below work on a real day.
    if (!IsCalendarDay(endDate))
        return ending + "day " + std::to_string(endDate) + ", which is no date of the calendar";

    const BusinessDates dates = ReadBusinessDates(client);
    const bool incorporated = dates.incorporated != 0;
    // Incorporation decides when both dates are known. An end on the first day itself passes, as a
    // period of one day.
    const long firstDay = incorporated ? dates.incorporated : dates.tradeBegun;
    if (endDate < firstDay) {
        return ending + DateText(endDate) +
               (incorporated ? ", before the business was incorporated on "
                             : ", before the business began to trade on ") +
               DateText(firstDay);
    }

    const auto id = static_cast<unsigned long>(client);
    qper_BAP_FCB periods;
    qper_BAP period;
    // Equal ends are the only clash to look for, because a period's start follows from the end
    // before it. With ends on 31 March 2023 and 31 March 2024, adding 30 September 2023 splits the
    // second period in two: it then starts on 1 October 2023.
    for (bool found = periods.first_by_client(id, period); found; found = periods.next_by_client(id, period)) {
        if (period.period_end_date() == endDate) return ending + DateText(endDate) + ", where another period ends";
    }
    return {};
}

bool ListClient(const FileLayout& layout, const KOMA_INT_REF& client) {
    // Tested before the file is opened, because opening creates a missing file.
    if (client.InternalId() == 0) return false;
    return Save([&] {
        RecordFile file(layout, "Setup", RecordFile::IfMissing::Create);
        file.SetKey(static_cast<std::int32_t>(client.InternalId()));
        // The field list is only its end mark, so the record carries nothing but its key, the
        // internal id. Its presence is the information.
        return file.Put(&kEndOfFields);
    });
}

}  // namespace

KOMA_INT_REF AddBusiness(const NewBusiness& business) {
    // The dates are checked before a number is asked for, so a refused business never reaches
    // `AddClient`.
    if (const std::string fault = FaultOfDates(business); !fault.empty()) {
        Refuse(fault);
        return {};
    }
    return AddClient(ClientKind::Business, [&](long internalId) {
        CBusinessBaseDAO record;
        record.SetBusiness_no(internalId);
        record.SetName(business.name);
        record.SetBus_type(business.companyType);
        record.SetBus_base(business.base);
        record.SetDate_trade_begun(business.tradeBegun);
        record.SetDate_trade_ended(business.tradeEnded);

        // The date of incorporation lives in a second record under the same number, apart from the
        // dates of trade.
        CBusinessInfo_bus_miscDAO details;
        details.SetBus_recno(internalId);
        details.SetDate_incorporated(business.incorporated);

        // The writes stop at the first that fails, and its false result passes through `AddClient`
        // to give the empty reference.
        return record.Update() && details.Update() && AddChart(internalId, business.chart);
    });
}

KOMA_INT_REF AddPerson(const NewPerson& person) {
    return AddClient(ClientKind::Person, [&](long internalId) {
        CPersonnelBaseDAO record;
        record.SetPersonnel_no(internalId);
        record.SetTitle(person.title);
        record.SetInitials(person.initials);
        record.SetForenames(person.forenames);
        record.SetSurname(person.surname);
        return record.Update();
    });
}

// A trust uses the same record class as a business, with only number and name set. The kind in its
// identity record tells the two apart.
KOMA_INT_REF AddTrust(const std::string& name) {
    return AddClient(ClientKind::Trust, [&](long internalId) {
        CBusinessBaseDAO record;
        record.SetBusiness_no(internalId);
        record.SetName(name);
        return record.Update();
    });
}

long AddInvolvement(const NewInvolvement& involvement) {
    // Catches the empty reference that a failed `AddBusiness` returns, before a number is drawn.
    if (involvement.business.InternalId() == 0) return 0;
    return Detail::SaveNumbered("involvement", [&](long number) {
        CInvolvements_DefaultDAO record;
        record.SetBusiness(involvement.business);
        record.SetType(involvement.type);
        record.SetInvolvement_no(number);
        record.SetInvolved(involvement.involved);
        record.SetDate_started(involvement.started);
        record.SetEND_DATE(involvement.ended);
        record.SetAC_ORDER(involvement.acOrder);
        return record.Update();
    });
}

bool AddAccountProperty(const NewAccountProperty& property) {
    // The client matters only at its own level; for the other two the reference may stay empty.
    if (property.level == PropertyLevel::Client && property.client.InternalId() == 0) return false;
    return Save([&] {
        // A missing chart file is created here as well as the client file, so the first property
        // of a chart needs no preparation.
        Detail::AccountPropertyFiles files(property.chart, property.client, property.account, "Setup",
                                           RecordFile::IfMissing::Create);
        return files.Put(property.level, property.word);
    });
}

long AddAccountPeriod(const KOMA_INT_REF& client, long endDate, int periodType) {
    if (client.InternalId() == 0) return 0;
    long number = 0;
    // The periods are read under the save's lock, so that no other process adds one in between.
    const bool saved = Save([&] {
        if (const std::string fault = FaultOfPeriodEnd(client.InternalId(), endDate); !fault.empty()) {
            Refuse(fault);
            return false;
        }
        // Assigned to the outer variable because `Save` itself returns only true or false.
        number = Detail::SaveNumbered("period", [&](long recordNumber) {
            CAccountPeriodDAO period;
            period.SetClient(client.InternalId());
            period.SetEnd_date(endDate);
            period.SetPeriod_recno(recordNumber);
            period.SetPeriod_type(periodType);
            return period.Update();
        });
        return number != 0;
    });
    // `Save` can still fail after the number was drawn, for example at the commit. The number then
    // belongs to no record, so 0 is returned instead.
    return saved ? number : 0;
}

long AddPostingEntry(const KOMA_INT_REF& client, long periodRecNo) {
    if (client.InternalId() == 0 || periodRecNo == 0) return 0;
    long number = 0;
    const bool saved = Save([&] {
        // Lookup and addition share one save, so a second call for the same period finds the first
        // entry and returns its number.
        number = ap_get_posting_entry(client.InternalId(), periodRecNo);
        if (number == 0) number = AddNewPostingEntry(client.InternalId(), periodRecNo);
        // The outcome travels in `number`: if the addition failed it is 0, which is also what the
        // caller gets.
        return true;
    });
    return saved ? number : 0;
}

bool AddPackageClient(const KOMA_INT_REF& company) {
    return ListClient(Detail::PackageFile(), company);
}

bool AddYearFileRecord(const KOMA_INT_REF& person, long taxYear) {
    const std::optional<FileLayout> file = Detail::YearFile(taxYear);
    // A year for which `YearFile` gives no layout ends in false, and no file is opened.
    return file && ListClient(*file, person);
}

}  // namespace Dovu::Platform
