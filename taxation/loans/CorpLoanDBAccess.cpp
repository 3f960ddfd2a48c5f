#include <taxation/client/Directors.h>
#include <taxation/core/detail/BrokerCache.h>
#include <taxation/loans/CorpLoanDBAccess.h>
#include <taxation/loans/CorpLoanDBAccessLegacy.h>
#include <taxation/loans/CorpLoansCollection.h>
#include <taxation/loans/PostingDirectorLoanCollection.h>
#include <taxation/loans/detail/LoanAccess.h>
#include <taxation/loans/detail/LoanLineRecords.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

using HeaderRecord = CCorporations_CT600_A_LOANDAO;

/// While a collection reads its lines, the record that its query found for the line being read, which the
/// line's own read takes rather than reading it again; null at other times.
template <class Record>
const Record* g_found = nullptr;

/// Adds a line from `create` for each `Record` that the collection's CTAP has.
template <class Record>
void ReadLines(auto& lines, const auto& create) {
    ForEachRecord<Record>(lines, [&](const Record& record) {
        const auto line = create(lines.GetClient(), lines.GetPeriodRecNo(), lines.GetCTAPNo(), record.GetSequence());
        // Given back however the read ends, so that no later read takes a record that is gone.
        const std::unique_ptr<const Record*, void (*)(const Record**)> found(
            &(g_found<Record> = &record), [](const Record** slot) { *slot = nullptr; });
        if (line->EnsurePopulated()) lines.Add(line);
    });
}

/// Reads a line's record, or takes the one that its collection's query found: the same read, in one snapshot.
/// Null when there is no such record.
template <class Record>
const Record* ReadLine(Record& record) {
    const Record* found = std::exchange(g_found<Record>, nullptr);
    if (!found || found->GetSequence() != record.GetSequence()) return record.Read() ? &record : nullptr;
    RecordImages::RememberInOpenScope(*found);
    return found;
}

/// While a collection of directors fills in their postings, its CTAP's conversion rate, once it has been read; null
/// at other times.
std::optional<double>* g_conversionRate = nullptr;

double ConversionRateOf(const CCorpLoanDirector& director) {
    if (g_conversionRate && *g_conversionRate) return **g_conversionRate;
    const double rate = CPostingDirectorLoanCollection::ConversionRateOf(
        director.GetClient(), director.GetPeriodRecNo(), director.GetCTAPNo());
    if (g_conversionRate) *g_conversionRate = rate;
    return rate;
}

counted_ptr<CPostingDirectorLoanCollection> PostingsOf(const CCorpLoanDirector& director) {
    constexpr unsigned long kThePeriodsEntry = 0;
    return Broker::GetPostingDirectorLoanCollection(director.GetClient(), director.GetPeriodRecNo(),
                                                    director.GetDirectorClientRef(), kThePeriodsEntry);
}

/// The ledger knows the person and not the term of office. Where several of a person's terms fall in one CTAP,
/// only the one that ends last takes the postings, or the loans would be taxed once for each.
bool YieldsToALaterTerm(const CCorpLoanDirector& director, const CCorpTaxAccountPeriod& ctap) {
    const auto involvements = Broker::GetDirectorCollection(director.GetClient());
    std::vector<const CDirector*> terms;
    for (const auto& term : *involvements) {
        if (term->GetInvolved() == director.GetDirectorClientRef() &&
            involvements->IsDirectorDateInPeriod(term->GetDateStarted(), term->GetDateEnded(), ctap.GetStartDate(),
                                                 ctap.GetEndDate())) {
            terms.push_back(term.get());
        }
    }
    if (terms.size() < 2) return false;
    std::ranges::stable_sort(terms, {}, [](const CDirector* term) {
        return term->GetDateEnded() == 0 ? kLargestLong : term->GetDateEnded();
    });
    const auto own = std::ranges::find(terms, director.GetInvolvementNo(), &CDirector::GetInvolvementNo);
    return own != terms.end() && *own != terms.back();
}

/// Once a copy of a page has been saved, the broker's page is out of date. A collection that is read again
/// must not take it, or the next save would put the old figures back.
void DropSupersededPageOnCommit(const CCorpLoan& saved) {
    const CCTAPDataKey key = saved;
    if (FindCached(Caches::kCorpLoanCached, key).get() == &saved) return;
    AfterCommit([key] { BrokerCache::GetInstance().Entries(Caches::kCorpLoanCached).erase(key); });
}

void StoreHeader(HeaderRecord& header, bool released, bool upgradeFinished, const LoanAmount& totalOutstanding) {
    header.SetCT600_A_Loan_ReleasedDuringReturnPeriodFlag(released);
    header.SetCT600_A_Loan_UpgradeFinishFlag(upgradeFinished);
    header.SetCT600_A_Loan_TotalLoansOutstandingFlag(totalOutstanding.IsOverwritten());
    header.SetCT600_A_Loan_TotalLoansOutstanding(totalOutstanding.GetValue());
}

/// How a report names a line: "loan participant 3 of CTAP 2 of period 7 of client 2/1".
std::string LineName(const CCorpLoanParticipant& line) {
    return "loan participant " + std::to_string(line.GetSequenceNumber()) + " of CTAP " +
           std::to_string(static_cast<int>(line.GetCTAPNo())) + " of period " + std::to_string(line.GetPeriodRecNo()) +
           " of client " + ClientText(line.GetClient());
}

/// The record of the page that a collection or a line belongs to.
HeaderRecord HeaderOf(const CCTAPDataKey& key) {
    constexpr long kThePagesSequence = 0;
    return RecordFor<HeaderRecord>(
        CCTAPAndSequenceNumberKey(key.GetClient(), key.GetPeriodRecNo(), key.GetCTAPNo(), kThePagesSequence));
}

/// Reads the page's record, which says whether its legacy records have been taken in.
bool RecordsLegacyImport(HeaderRecord& header) {
    return header.Read() && header.GetCT600_A_Loan_UpgradeFinishFlag();
}

/// The lines that a page took from its legacy records may be stored without the page. The page's record
/// must then say that they were taken, or its next read takes them in again. A page stored since keeps its own.
bool RecordLegacyImport(const CCorpLoanParticipantCollection& participants) {
    const auto& imported = participants.GetLegacyImport();
    if (!imported) return true;
    auto header = HeaderOf(participants);
    if (RecordsLegacyImport(header)) return true;
    StoreHeader(header, imported->released, true, imported->totalLoansOutstanding);
    return header.Update();
}

/// A collection that is read again while the import it holds is unrecorded takes the legacy lines in again, as
/// a read of its page would. Otherwise a save of the page would record the import without them.
bool RetakeLegacyLines(CCorpLoanParticipantCollection& participants) {
    if (!participants.GetLegacyImport()) return true;
    auto header = HeaderOf(participants);
    if (RecordsLegacyImport(header)) {
        participants.SetLegacyImport(std::nullopt);
        return true;
    }
    const auto legacy =
        CreateCorpLoanLegacy(participants.GetClient(), participants.GetPeriodRecNo(), participants.GetCTAPNo());
    if (!legacy->EnsurePopulated()) return false;
    participants.ImportLegacyRecords(legacy->GetOtherParticipants());
    return true;
}

}  // namespace

// The pages of a period

bool CCorpLoanDBAccess::Populate(CCorpLoansCollection* loans) {
    const auto ctaps = Broker::GetCorpTaxAccountPeriodCollection(loans->GetClient(), loans->GetPeriodRecNo());
    for (const CTAPNo* ctap = m_periodIndexes; *ctap != CTAP_END; ++ctap) {
        if (!ctaps->GetCTAP(*ctap)) continue;
        loans->SetCorpLoanForCTAP(*ctap, Broker::GetCorpLoanCached(loans->GetClient(), loans->GetPeriodRecNo(), *ctap));
    }
    loans->UpdateLoanData();
    return ctaps->NumberOfCTAPs() != 0;
}

bool CCorpLoanDBAccess::Persist(CCorpLoansCollection* loans) {
    return Save([&] {
        return std::ranges::all_of(CCorpLoansCollection::periodIndexes, [&](CTAPNo ctap) {
            const auto loan = loans->GetCorpLoanForCTAP(ctap);
            return !loan || loan->EnsurePersisted();
        });
    });
}

// A page

bool CCorpLoanDBAccess::Populate(CCorpLoan* loan) {
    if (!PopulateLoanData(loan) || !PopulateLoanCollections(loan)) return false;
    if (!loan->GetUpgradeFinish() && !PopulateLoanLegacyData(loan)) return false;
    loan->SetUpgradeFinish(true);
    return true;
}

bool CCorpLoanDBAccess::PopulateLoanData(CCorpLoan* loan) {
    auto header = RecordFor<HeaderRecord>(*loan);
    if (!header.Read()) return true;
    loan->SetReleasedDuringReturnPeriod(header.GetCT600_A_Loan_ReleasedDuringReturnPeriodFlag());
    loan->SetUpgradeFinish(header.GetCT600_A_Loan_UpgradeFinishFlag());
    if (header.GetCT600_A_Loan_TotalLoansOutstandingFlag()) {
        loan->SetTotalLoansOutstanding(LoanAmount::Overwritten(header.GetCT600_A_Loan_TotalLoansOutstanding()));
    }
    return true;
}

bool CCorpLoanDBAccess::PopulateLoanCollections(CCorpLoan* loan) {
    return PopulateLoanParticipantsCollection(loan) && PopulateLoanDirectorsCollection(loan);
}

bool CCorpLoanDBAccess::PopulateLoanParticipantsCollection(CCorpLoan* loan) {
    loan->SetOtherParticipants(
        CreateCorpLoanParticipantCollection(loan->GetClient(), loan->GetPeriodRecNo(), loan->GetCTAPNo()));
    return loan->GetOtherParticipants()->EnsurePopulated();
}

bool CCorpLoanDBAccess::PopulateLoanDirectorsCollection(CCorpLoan* loan) {
    loan->SetDirectors(CreateCorpLoanDirectorCollection(loan->GetClient(), loan->GetPeriodRecNo(), loan->GetCTAPNo()));
    return loan->GetDirectors()->EnsurePopulated();
}

// Only a storage fault fails the legacy read. The upgrade must then stay unfinished, or the records are lost.
bool CCorpLoanDBAccess::PopulateLoanLegacyData(CCorpLoan* loan) {
    const auto legacy = CreateCorpLoanLegacy(loan->GetClient(), loan->GetPeriodRecNo(), loan->GetCTAPNo());
    if (!legacy->EnsurePopulated()) return false;
    if (legacy->HasData() || legacy->GetReleasedDuringReturnPeriod()) loan->ImportLegacyRecords(legacy);
    return true;
}

bool CCorpLoanDBAccess::Persist(CCorpLoan* loan) {
    return Save([&] {
        DropSupersededPageOnCommit(*loan);
        return PersistLoanData(loan) && PersistLoanCollections(loan);
    });
}

bool CCorpLoanDBAccess::PersistLoanData(CCorpLoan* loan) {
    auto header = RecordFor<HeaderRecord>(*loan);
    StoreHeader(header, loan->GetReleasedDuringReturnPeriod(), loan->GetUpgradeFinish(),
                loan->GetTotalLoansOutstanding());
    return header.Update();
}

bool CCorpLoanDBAccess::PersistLoanCollections(CCorpLoan* loan) {
    return PersistLoanParticipantsCollection(loan) && PersistLoanDirectorsCollection(loan);
}

bool CCorpLoanDBAccess::PersistLoanParticipantsCollection(CCorpLoan* loan) {
    return !loan->GetOtherParticipants() || loan->GetOtherParticipants()->EnsurePersisted();
}

bool CCorpLoanDBAccess::PersistLoanDirectorsCollection(CCorpLoan* loan) {
    return !loan->GetDirectors() || loan->GetDirectors()->EnsurePersisted();
}

// The other participants

bool CCorpLoanDBAccess::Populate(CCorpLoanParticipantCollection* participants) {
    ReadLines<ParticipantRecord>(*participants, CreateCorpLoanParticipant);
    return RetakeLegacyLines(*participants);
}

// The import is recorded before the lines, as a save of the page does, so that the lines it gave may be stored.
bool CCorpLoanDBAccess::Persist(CCorpLoanParticipantCollection* participants) {
    return Save([&] { return RecordLegacyImport(*participants) && participants->PersistItems(); });
}

bool CCorpLoanDBAccess::Populate(CCorpLoanParticipant* participant) {
    auto record = RecordFor<ParticipantRecord>(*participant);
    const ParticipantRecord* read = ReadLine(record);
    if (!read) return false;
    LoadLine(*participant, *read);
    participant->UpdateNameFromRef();
    return true;
}

// Stored alone before its page records the import, a line that the import gave would be taken in again beside
// itself at the next read. The store is asked, since the import may have been recorded through a copy of the page.
bool CCorpLoanDBAccess::Persist(CCorpLoanParticipant* participant) {
    if (participant->IsFromLegacyImport()) {
        auto header = HeaderOf(*participant);
        if (!RecordsLegacyImport(header)) {
            throw StorageError(
                "a line taken from the older loan records is not saved alone until the import is "
                "recorded: save its page or its participants");
        }
    }
    auto record = RecordFor<ParticipantRecord>(*participant);
    StoreLine(*participant, record);
    return record.UpdateLine([&] { return LineName(*participant); });
}

// By what the line itself knows of the store, wherever it is removed from: only the line that was read goes.
bool CCorpLoanDBAccess::Delete(CCorpLoanParticipant* participant) {
    return participant->EnsureRemoved(
        [&] { return RecordFor<ParticipantRecord>(*participant).DeleteLine([&] { return LineName(*participant); }); });
}

// The directors

bool CCorpLoanDBAccess::Populate(CCorpLoanDirectorCollection* directors) {
    return PopulateDirectors(directors) && PopulateDirectorsSyncWithInvolvements(directors) &&
           PopulateDirectorsFillExternalData(directors) && PopulateDirectorsMarkReadOnly(directors) &&
           PopulateDirectorsSortByOrderNumber(directors);
}

bool CCorpLoanDBAccess::PopulateDirectors(CCorpLoanDirectorCollection* directors) {
    ReadLines<DirectorRecord>(*directors, CreateCorpLoanDirector);
    return true;
}

// Involvements that could not be read must not pass for none: the next save would delete every line.
bool CCorpLoanDBAccess::PopulateDirectorsSyncWithInvolvements(CCorpLoanDirectorCollection* directors) {
    const auto involvements = Broker::GetDirectorCollection(directors->GetClient());
    return involvements->IsPopulated() && PopulateDirectorsSyncCollections(directors, involvements->GetItems()) &&
           PopulateDirectorsDeleteMissing(directors, involvements->GetItems());
}

bool CCorpLoanDBAccess::PopulateDirectorsSyncCollections(CCorpLoanDirectorCollection* directors,
                                                         const Involvements& involvements) {
    for (const auto& involvement : involvements) {
        auto director = directors->GetItemByInvolvementNo(involvement->GetInvolvementNo());
        if (!director) {
            director = CreateCorpLoanDirector(directors->GetClient(), directors->GetPeriodRecNo(),
                                              directors->GetCTAPNo(), involvement->GetInvolvementNo());
            // The line had no record when the page was read, so its save writes what it enters and no
            // blanks over what another writer may have stored since.
            auto record = RecordFor<DirectorRecord>(*director);
            if (!record.Read()) director->RememberRead(record);
            directors->Add(director);
        }
        director->SetDirectorClientRef(involvement->GetInvolved());
        director->SetDirectorOrderNumber(involvement->GetACOrder());
    }
    return true;
}

bool CCorpLoanDBAccess::PopulateDirectorsDeleteMissing(CCorpLoanDirectorCollection* directors,
                                                       const Involvements& involvements) {
    std::vector<long> missing;
    for (const auto& director : *directors) {
        const long number = director->GetInvolvementNo();
        if (std::ranges::count(involvements, number, &CDirector::GetInvolvementNo) == 0) missing.push_back(number);
    }
    for (const long number : missing) directors->Remove(number);
    return true;
}

// Every line is of the collection's CTAP, so its exchange rate is read once for them all.
bool CCorpLoanDBAccess::PopulateDirectorsFillExternalData(CCorpLoanDirectorCollection* directors) {
    std::optional<double> conversionRate;
    struct Filling {
        std::optional<double>* outer;
        ~Filling() { g_conversionRate = outer; }
    } const filling{std::exchange(g_conversionRate, &conversionRate)};
    for (const auto& director : *directors) {
        director->UpdateNameFromRef();
        if (!director->GetReadOnly()) PopulateDirectorPostings(director);
    }
    return true;
}

bool CCorpLoanDBAccess::PopulateDirectorPostings(counted_ptr<CCorpLoanDirector> director) {
    if (const auto ctap = FindCTAP(*director); ctap && !YieldsToALaterTerm(*director, *ctap)) {
        const double conversionRate = ConversionRateOf(*director);
        const auto postings = PostingsOf(*director);
        postings->GetActivePostingCollectionViewAtRate(director->GetPostingCollection(), ctap->GetStartDate(),
                                                       ctap->GetEndDate(), conversionRate);
        director->SetBalanceFromEarlierCTAPs(postings->GetBalanceBeforeAtRate(ctap->GetStartDate(), conversionRate));
    }
    return true;
}

bool CCorpLoanDBAccess::PopulateDirectorsMarkReadOnly(CCorpLoanDirectorCollection* directors) {
    const auto involvements = Broker::GetDirectorCollection(directors->GetClient());
    const auto ctap = FindCTAP(*directors);
    if (!ctap) return true;
    for (const auto& director : *directors) {
        const auto term = involvements->GetDirectorByInvolvementNo(director->GetInvolvementNo());
        if (term && !involvements->IsDirectorDateInPeriod(term->GetDateStarted(), term->GetDateEnded(),
                                                          ctap->GetStartDate(), ctap->GetEndDate())) {
            director->SetReadOnly(true);
        }
    }
    return true;
}

bool CCorpLoanDBAccess::PopulateDirectorsSortByOrderNumber(CCorpLoanDirectorCollection* directors) {
    std::ranges::stable_sort(*directors, {}, &CCorpLoanDirector::GetDirectorOrderNumber);
    return true;
}

bool CCorpLoanDBAccess::Persist(CCorpLoanDirectorCollection* directors) {
    return directors->PersistItems();
}

bool CCorpLoanDBAccess::Populate(CCorpLoanDirector* director) {
    auto record = RecordFor<DirectorRecord>(*director);
    const DirectorRecord* read = ReadLine(record);
    if (!read) return false;
    LoadLine(*director, *read);
    return true;
}

bool CCorpLoanDBAccess::Persist(CCorpLoanDirector* director) {
    return Save([&] { return PersistDirector(director) && PersistDirectorPostings(director); });
}

bool CCorpLoanDBAccess::PersistDirector(CCorpLoanDirector* director) {
    auto record = RecordFor<DirectorRecord>(*director);
    StoreLine(*director, record);
    return record.Update();
}

bool CCorpLoanDBAccess::PersistDirectorPostings(CCorpLoanDirector* director) {
    // Someone who was appointed twice has the same postings on both lines. The line of the term that is
    // over must not undo what the user has marked on the other.
    if (director->GetReadOnly()) return true;

    const auto postings = PostingsOf(*director);
    postings->UpdateFromPostingCollectionView(director->GetPostingCollection());
    if (!postings->EnsurePersisted()) return false;
    for (CPostingRecord& posting : director->GetPostingCollection()) {
        if (posting.IsMarkChanged()) posting.NoteMarkStored();
    }
    return true;
}

bool CCorpLoanDBAccess::Delete(CCorpLoanDirector* director) {
    return RecordFor<DirectorRecord>(*director).Delete();
}

// The factories

counted_ptr<CCorpLoanDBAccessBase> GetSharedCorpLoanDBAccess() {
    static const counted_ptr<CCorpLoanDBAccessBase> strategy(new CCorpLoanDBAccess);
    return strategy;
}

counted_ptr<CCorpLoansCollection> CreateCorpLoansCollection(const KOMA_INT_REF& client, long periodRecNo) {
    return CreateWith<CCorpLoansCollection>(GetSharedCorpLoanDBAccess(), client, periodRecNo);
}

counted_ptr<CCorpLoan> CreateCorpLoan(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    return CreateWith<CCorpLoan>(GetSharedCorpLoanDBAccess(), client, periodRecNo, ctap);
}

counted_ptr<CCorpLoanDirectorCollection> CreateCorpLoanDirectorCollection(const KOMA_INT_REF& client, long periodRecNo,
                                                                          CTAPNo ctap) {
    return CreateWith<CCorpLoanDirectorCollection>(GetSharedCorpLoanDBAccess(), client, periodRecNo, ctap);
}

counted_ptr<CCorpLoanDirector> CreateCorpLoanDirector(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                      long involvementNo) {
    return CreateWith<CCorpLoanDirector>(GetSharedCorpLoanDBAccess(), client, periodRecNo, ctap, involvementNo);
}

counted_ptr<CCorpLoanParticipantCollection> CreateCorpLoanParticipantCollection(const KOMA_INT_REF& client,
                                                                                long periodRecNo, CTAPNo ctap) {
    return CreateWith<CCorpLoanParticipantCollection>(GetSharedCorpLoanDBAccess(), client, periodRecNo, ctap);
}

counted_ptr<CCorpLoanParticipant> CreateCorpLoanParticipant(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                            long sequenceNumber) {
    return CreateWith<CCorpLoanParticipant>(GetSharedCorpLoanDBAccess(), client, periodRecNo, ctap, sequenceNumber);
}

}  // namespace Dovu::BusinessRules::Taxation
