#pragma once

#include <taxation/Taxation.h>

#include <string>

namespace Demo {

using namespace Dovu::BusinessRules::Taxation;
using Broker = CTaxBusinessObjectBroker;

/// The company whose return the demo works on, and its period of account.
struct Company {
    KOMA_INT_REF client;
    long period = 0;
};

// The sections of the computation, in the order shown.
Company SetUpCompany();
void ShowAssets(const Company& company);
void ShowCapitalAllowances(const Company& company);
void ShowGroupRelief(const Company& company);
void ShowResearchCredit(const Company& company);
void ShowTradingLosses(const Company& company);
void ShowLoansToParticipators(const Company& company);
void ShowPartnership();

void Heading(const std::string& title);

/// One line of the computation: a label, and an amount in pounds or a text at the right margin.
void Line(const std::string& label, double pounds);
void Line(const std::string& label, const std::string& value);

/// Prints one of the library's narratives, which are Windows-1252, for a UTF-8 terminal.
void Narrative(const std::string& text);

/// Ends the demo when a step has failed; the library has already reported why.
void Require(bool succeeded, const std::string& step);

}  // namespace Demo
