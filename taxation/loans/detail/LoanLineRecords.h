#pragma once

#include <taxation/loans/CorpLoanDirector.h>
#include <taxation/platform/records/LoanRecords.h>

namespace Dovu::BusinessRules::Taxation {

using DirectorRecord = CCorporations_CT600_A_LOAN_DirectorDAO;
using ParticipantRecord = CCorporations_CT600_A_LOAN_ParticipantDAO;

// Between a line and the columns of its record, outside the key. A director's name and reference are not
// stored: they come from the involvement.
void LoadLine(CCorpLoanDirector& line, const DirectorRecord& record);
void LoadLine(CCorpLoanParticipant& line, const ParticipantRecord& record);
void StoreLine(const CCorpLoanDirector& line, DirectorRecord& record);
void StoreLine(const CCorpLoanParticipant& participant, ParticipantRecord& record);

}  // namespace Dovu::BusinessRules::Taxation
