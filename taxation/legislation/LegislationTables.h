/*
 * Holds the figures of the law as four macro lists, each of which takes another macro, ROW, and
 * applies it to one row after another. The end of the file expands them into enums that keep the
 * name and number and drop the value; CBusinessTaxLegislationDates::GetDate expands the dates
 * again, into a switch that gives the value back. Key and value thus come from one row and cannot
 * drift apart. Lines joined by a backslash become one before comments are removed, so a // comment
 * between two rows would swallow the rows after it.
 */
#pragma once

#include <cstdint>

// The dates, amounts, thresholds and percentages of the law, a row to a line: the key's name, its
// number and its value. Hosts pass the numbers as plain integers, so a number never changes. The
// keys of the managed assembly come from these lists too.

/// The value is day, month, year; zeros for a key that has no date.
#define DOVU_LEGISLATION_DATES(ROW)                                                                        \
    ROW(DATENOTSET, -1, 0, 0, 0)                                                                           \
    ROW(NCDLEGISLATIONSTARTDATE, 0, 1, 4, 2004)                                                            \
    ROW(NCDLEGISLATIONENDDATE, 1, 1, 4, 2006)                                                              \
    ROW(STARTDATE, 2, 1, 4, 2000)                                                                          \
    ROW(FYASTARTDATE, 3, 2, 7, 1997)                                                                       \
    ROW(LGECOSTARTDATE, 4, 1, 4, 2001)                                                                     \
    ROW(IT100FYAEND, 5, 31, 3, 2004)                                                                       \
    ROW(MAPOOLSCUTOFFDATE, 6, 1, 4, 2000)                                                                  \
    ROW(MAPOOLSFINALCUTOFFDATE, 7, 6, 4, 2001)                                                             \
    ROW(MOTORPOOLSCUTOFFDATECTAX, 8, 1, 4, 2001)                                                           \
    ROW(MOTORPOOLSCUTOFFDATETTAX, 9, 6, 4, 2001)                                                           \
    ROW(ENDOFBUILDINGALLOWANCESCORPS, 10, 31, 3, 2011)                                                     \
    ROW(ENDOFBUILDINGALLOWANCESTRADES, 11, 5, 4, 2011)                                                     \
    ROW(ENDOFENTERPRISEZONEBUILDINGSCORPS, 12, 31, 3, 2018)                                                \
    ROW(ENDOFENTERPRISEZONEBUILDINGSTRADES, 13, 5, 4, 2018)                                                \
    ROW(LASTDAYOF100PERCENTALLOWANCESCORPS, 14, 31, 3, 2008)                                               \
    ROW(FIRSTDAYOF75PERCENTALLOWANCESCORPS, 15, 1, 4, 2008)                                                \
    ROW(LASTDAYOF75PERCENTALLOWANCESCORPS, 16, 31, 3, 2009)                                                \
    ROW(FIRSTDAYOF50PERCENTALLOWANCESCORPS, 17, 1, 4, 2009)                                                \
    ROW(LASTDAYOF50PERCENTALLOWANCESCORPS, 18, 31, 3, 2010)                                                \
    ROW(FIRSTDAYOF25PERCENTALLOWANCESCORPS, 19, 1, 4, 2010)                                                \
    ROW(LASTDAYOF25PERCENTALLOWANCESCORPS, 20, 31, 3, 2011)                                                \
    ROW(LASTDAYOF100PERCENTALLOWANCESTRADES, 21, 5, 4, 2008)                                               \
    ROW(FIRSTDAYOF75PERCENTALLOWANCESTRADES, 22, 6, 4, 2008)                                               \
    ROW(LASTDAYOF75PERCENTALLOWANCESTRADES, 23, 5, 4, 2009)                                                \
    ROW(FIRSTDAYOF50PERCENTALLOWANCESTRADES, 24, 6, 4, 2009)                                               \
    ROW(LASTDAYOF50PERCENTALLOWANCESTRADES, 25, 5, 4, 2010)                                                \
    ROW(FIRSTDAYOF25PERCENTALLOWANCESTRADES, 26, 6, 4, 2010)                                               \
    ROW(LASTDAYOF25PERCENTALLOWANCESTRADES, 27, 5, 4, 2011)                                                \
    ROW(ACTCUTOFFDATE, 28, 5, 4, 1999)                                                                     \
    ROW(SHADOWACTSTARTDATE, 29, 6, 4, 1999)                                                                \
    ROW(CUTOFFDATE, 30, 1, 4, 2002)                                                                        \
    ROW(TRANSDATE, 31, 6, 4, 1997)                                                                         \
    ROW(STARTOFLEASEDEFAULT, 32, 11, 3, 1992)                                                              \
    ROW(CYBSTARTDATE, 33, 6, 4, 1997)                                                                      \
    ROW(CA2008LTDSTARTDATE, 34, 1, 4, 2008)                                                                \
    ROW(CA2008TRADESSTARTDATE, 35, 6, 4, 2008)                                                             \
    ROW(CA2009LTDSTARTDATE, 36, 1, 4, 2009)                                                                \
    ROW(CA2009TRADESSTARTDATE, 37, 6, 4, 2009)                                                             \
    ROW(CA2009LTDENDDATE, 38, 31, 3, 2010)                                                                 \
    ROW(CA2009TRADESENDDATE, 39, 5, 4, 2010)                                                               \
    ROW(CA2010LTDSTARTDATE, 40, 1, 4, 2010)                                                                \
    ROW(CA2010TRADESSTARTDATE, 41, 6, 4, 2010)                                                             \
    ROW(CA2010LTDENDDATE, 42, 31, 3, 2011)                                                                 \
    ROW(CA2010TRADESENDDATE, 43, 5, 4, 2011)                                                               \
    ROW(CA2011LTDSTARTDATE, 44, 1, 4, 2011)                                                                \
    ROW(CA2011TRADESSTARTDATE, 45, 6, 4, 2011)                                                             \
    ROW(CA2011LTDENDDATE, 46, 31, 3, 2012)                                                                 \
    ROW(CA2011TRADESENDDATE, 47, 5, 4, 2012)                                                               \
    ROW(CA2012LTDSTARTDATE, 48, 1, 4, 2012)                                                                \
    ROW(CA2012TRADESSTARTDATE, 49, 6, 4, 2012)                                                             \
    ROW(CA2012LTDENDDATE, 50, 31, 3, 2013)                                                                 \
    ROW(CA2012TRADESENDDATE, 51, 5, 4, 2013)                                                               \
    ROW(CA2014LTDSTARTDATE, 52, 1, 4, 2014)                                                                \
    ROW(CA2014TRADESSTARTDATE, 53, 6, 4, 2014)                                                             \
    ROW(CA2015LTDSTARTDATE, 54, 1, 4, 2015)                                                                \
    ROW(CA2015TRADESSTARTDATE, 55, 6, 4, 2015)                                                             \
    ROW(CA2016TRADESSTARTDATE, 56, 6, 4, 2016)                                                             \
    ROW(CA2019LTDSTARTDATE, 57, 1, 4, 2019)                                                                \
    ROW(CA2019TRADESSTARTDATE, 58, 6, 4, 2019)                                                             \
    ROW(CAZEROEMISSIONSGOODSVEHICLEENDDATE, 59, 31, 3, 2025)                                               \
    ROW(TAXAVOIDANCESCHEMES, 60, 18, 3, 2004)                                                              \
    ROW(CT6002006DATE, 61, 1, 4, 2006)                                                                     \
    ROW(CT600ICUTOFFDATE2009, 62, 21, 4, 2009)                                                             \
    ROW(CT600IRINGFENCETRANSFERREDTAXHISTORYSTARTDATE, 63, 1, 11, 2018)                                    \
    ROW(CT600IRINGFENCEDPROFITTAXRATEDATE2005, 64, 31, 12, 2005)                                           \
    ROW(CT600IRINGFENCEDPROFITTAXRATEDATE2011, 65, 23, 3, 2011)                                            \
    ROW(CT600IRINGFENCEDPROFITTAXRATEDATE2015, 66, 31, 12, 2014)                                           \
    ROW(CT600IRINGFENCEDPROFITTAXRATEDATE2016, 67, 31, 12, 2015)                                           \
    ROW(INVESTMENTRELIEFDATEOFISSUESTART, 68, 1, 4, 2000)                                                  \
    ROW(INVESTMENTRELIEFDATEOFISSUEEND, 69, 31, 3, 2010)                                                   \
    ROW(UITF40ADJUSTMENTADOPTEDDATEOFISSUESTART, 70, 22, 6, 2005)                                          \
    ROW(UITF40ADJUSTMENTADOPTEDDATEOFISSUETHIRDANNIVERSARY, 71, 22, 6, 2008)                               \
    ROW(UITF40ADJUSTMENTADOPTEDDATEOFISSUESIXTHANNIVERSARY, 72, 22, 6, 2011)                               \
    ROW(POSTINGDATEWARNINGCUTOFFDATE, 73, 1, 10, 2007)                                                     \
    ROW(FYAQUALSTARTDATE1, 74, 2, 7, 1997)                                                                 \
    ROW(FYAQUALENDDATE1, 75, 1, 7, 1998)                                                                   \
    ROW(FYAQUALSTARTDATE2LTD, 76, 1, 4, 2004)                                                              \
    ROW(FYAQUALENDDATE2LTD, 77, 31, 3, 2005)                                                               \
    ROW(FYAQUALSTARTDATE2TRADE, 78, 6, 4, 2004)                                                            \
    ROW(FYAQUALENDDATE2TRADE, 79, 5, 4, 2005)                                                              \
    ROW(FYAQUALSTARTDATE3LTD, 80, 1, 4, 2006)                                                              \
    ROW(FYAQUALENDDATE3LTD, 81, 31, 3, 2008)                                                               \
    ROW(FYAQUALSTARTDATE3TRADE, 82, 6, 4, 2006)                                                            \
    ROW(FYAQUALENDDATE3TRADE, 83, 5, 4, 2008)                                                              \
    ROW(ENVIRONALLOWSTARTDATE, 84, 17, 4, 2002)                                                            \
    ROW(EIGHTYEARCUTOFFLTD, 85, 1, 4, 2011)                                                                \
    ROW(EIGHTYEARCUTOFFTRADES, 86, 6, 4, 2011)                                                             \
    ROW(BANKLEVYSTARTDATE, 87, 1, 1, 2011)                                                                 \
    ROW(ENHANCEDEXPLARGECOMP2008, 88, 1, 4, 2008)                                                          \
    ROW(ENHANCEDEXPSME2008, 89, 1, 8, 2008)                                                                \
    ROW(ENHANCEDEXPSME2011, 90, 1, 4, 2011)                                                                \
    ROW(ENHANCEDEXPSME2012, 91, 1, 4, 2012)                                                                \
    ROW(ENHANCEDEXPSME2014, 92, 1, 4, 2014)                                                                \
    ROW(ENHANCEDEXPSME2017, 93, 1, 4, 2017)                                                                \
    ROW(ENHANCEDEXPSME2020, 94, 0, 0, 0)                                                                   \
    ROW(ENHANCEDEXPSME2023, 95, 1, 4, 2023)                                                                \
    ROW(ENHANCEDEXPSME2024, 96, 1, 4, 2024)                                                                \
    ROW(LTDS_END_OF_MTR_POOL_DISPLAY_DATE, 97, 1, 4, 2001)                                                 \
    ROW(LTD2010STARTDATE, 98, 1, 4, 2010)                                                                  \
    ROW(CO2RULECHANGE2009LTD, 99, 1, 4, 2009)                                                              \
    ROW(CO2RULECHANGE2009TRADES, 100, 6, 4, 2009)                                                          \
    ROW(CO2RULECHANGE2013LTD, 101, 1, 4, 2013)                                                             \
    ROW(CO2RULECHANGE2013TRADES, 102, 6, 4, 2013)                                                          \
    ROW(CO2RULECHANGE2015LTD, 103, 1, 4, 2015)                                                             \
    ROW(CO2RULECHANGE2015TRADES, 104, 6, 4, 2015)                                                          \
    ROW(CO2RULECHANGE2018LTD, 105, 1, 4, 2018)                                                             \
    ROW(CO2RULECHANGE2018TRADES, 106, 6, 4, 2018)                                                          \
    ROW(CO2RULECHANGE2021LTD, 107, 1, 4, 2021)                                                             \
    ROW(CO2RULECHANGE2021TRADES, 108, 6, 4, 2021)                                                          \
    ROW(AIA2013DATE, 109, 1, 1, 2013)                                                                      \
    ROW(AIA2014DATELTD, 110, 1, 4, 2014)                                                                   \
    ROW(AIA2014DATETRADES, 111, 6, 4, 2014)                                                                \
    ROW(AIA2016DATE, 112, 1, 1, 2016)                                                                      \
    ROW(AIA2019DATE, 113, 1, 1, 2019)                                                                      \
    ROW(AIA2023DATE, 114, 0, 0, 0)                                                                         \
    ROW(AIA2023DATETRADES, 115, 0, 0, 0)                                                                   \
    ROW(CREATIVEINDUSTRIESDATE, 116, 1, 4, 2013)                                                           \
    ROW(ABOVETHELINEBOXCVALIDDATE, 117, 1, 4, 2014)                                                        \
    ROW(CT600_2006_ENDDATE, 118, 1, 4, 2006)                                                               \
    ROW(CT_DIMENSIONSIONAL_TAXONOMY_START_DATE, 119, 1, 4, 2013)                                           \
    ROW(THEATRETAXDATE, 120, 1, 9, 2014)                                                                   \
    ROW(CT600_V3_STARTDATE, 121, 1, 4, 2015)                                                               \
    ROW(FILMENHANCEDEXPENDITUREDATE, 122, 1, 4, 2007)                                                      \
    ROW(CHILDRENSPROGRAMMINGEESTARTDATE, 123, 1, 4, 2015)                                                  \
    ROW(TRADECHARGESCARRYFORWARDCUTOFFDATE, 124, 16, 3, 2005)                                              \
    ROW(ORCHESTRAEESTARTDATE, 125, 1, 4, 2016)                                                             \
    ROW(MUSEUMEESTARTDATE, 126, 1, 4, 2017)                                                                \
    ROW(CORPLOAN_2016_TAXRATE_STARTDATE, 127, 6, 4, 2016)                                                  \
    ROW(CORPLOAN_2022_TAXRATE_STARTDATE, 128, 6, 4, 2022)                                                  \
    ROW(CORPLOAN_2022_TAXRATE_STRADDLEDATE, 129, 1, 4, 2022)                                               \
    ROW(LOSSESREFORMS_2017_STARTDATE, 130, 1, 4, 2017)                                                     \
    ROW(CAPITALLOSSRESTRICTION_2020_STARTDATE, 131, 1, 4, 2020)                                            \
    ROW(TWENTYMILLIONPROFITINSTALLMENTSTARTDATE, 132, 1, 4, 2019)                                          \
    ROW(ABOVETHELINECREDITRATECHANGE2018, 133, 1, 1, 2018)                                                 \
    ROW(CAPITALALLOWANCESFIRSTYEARALLOWANCESDATE, 134, 1, 4, 2018)                                         \
    ROW(VERYLARGECOMPANYINDICATORSTARTDATE, 135, 1, 4, 2019)                                               \
    ROW(STRUCTURESANDBUILDINGALLOWANCE_STARTDATE, 136, 29, 10, 2018)                                       \
    ROW(STRUCTURESANDBUILDINGALLOWANCE_FREEPORT_STARTDATE, 137, 1, 11, 2021)                               \
    ROW(STRUCTURESANDBUILDINGALLOWANCE_FREEPORT_ENDDATE, 138, 30, 9, 2031)                                 \
    ROW(NONRESIDENTCAPITALASSETCT600STARTDATE, 139, 6, 4, 2019)                                            \
    ROW(RAND_COPRTAX_2016, 140, 1, 4, 2016)                                                                \
    ROW(RAND_COPRTAX_2017, 141, 1, 4, 2017)                                                                \
    ROW(RAND_COPRTAX_2020, 142, 0, 0, 0)                                                                   \
    ROW(RAND_COPRTAX_2023, 143, 1, 4, 2023)                                                                \
    ROW(BTAX_ELECTRONIC_CHARGE_POINT_ALLOWANCE_DATE, 144, 23, 11, 2016)                                    \
    ROW(BTAX_ELECTRONIC_CHARGE_POINT_ALLOWANCE_END, 145, 1, 4, 2025)                                       \
    ROW(TTAX_CARS_ENDDATE, 146, 5, 4, 2009)                                                                \
    ROW(TTAX_IBA_ENDDATE, 147, 5, 4, 2015)                                                                 \
    ROW(TTAX_ELECTRONIC_CHARGE_POINT_AND_SBA_STARTDATE, 148, 6, 4, 2019)                                   \
    ROW(RDECRATECHANGE_2020, 149, 1, 4, 2020)                                                              \
    ROW(ZEROEMISSIONSCARS_2021_CTAX, 150, 1, 4, 2021)                                                      \
    ROW(ZEROEMISSIONSCARS_2021_TTAX, 151, 6, 4, 2021)                                                      \
    ROW(SUPERDEDUCTIONALLOWANCE_STARTDATE, 152, 1, 4, 2021)                                                \
    ROW(SUPERDEDUCTIONALLOWANCE_ENDDATE, 153, 1, 4, 2023)                                                  \
    ROW(FULLEXPENSINGALLOWANCE_STARTDATE, 154, 1, 4, 2023)                                                 \
    ROW(LOSSESONUNQUOTEDSHARES_PAGE_STARTDATE, 155, 24, 1, 2019)                                           \
    ROW(RESEARCHANDDEVELOPMENT_SME_LEGISLATION_DATE, 156, 1, 4, 2021)                                      \
    ROW(TTAX_FREEPORTSTRUCTURES_AND_BUILDINGS_ALLOWANCE_AND_ZERO_EMISSION_CARS_STARTDATE, 157, 6, 4, 2021) \
    ROW(CT600M_FREEPORTS_START, 158, 1, 10, 2021)                                                          \
    ROW(CT600M_FREEPORTS_END, 159, 1, 10, 2031)                                                            \
    ROW(CT_INCREASE_2021, 160, 27, 10, 2021)                                                               \
    ROW(CT_INCREASE_2023, 161, 1, 4, 2023)                                                                 \
    ROW(CT_INCREASE_2024, 162, 1, 4, 2024)                                                                 \
    ROW(CT_INCREASE_2025, 163, 1, 4, 2025)                                                                 \
    ROW(CT_INCREASE_2026, 164, 1, 4, 2026)                                                                 \
    ROW(RDECRATECHANGE_2023, 165, 1, 4, 2023)                                                              \
    ROW(ENHANCED_EXPENDITURE_RAND_DATE_STARTDATE, 166, 1, 4, 2015)                                         \
    ROW(ENHANCED_EXPENDITURE_RAND_DATE_ENDDATE, 167, 31, 3, 2019)                                          \
    ROW(ASSOCIATED_COMPANIES_REINSTATED_DATE, 168, 1, 4, 2023)                                             \
    ROW(CT600F_UPDATE_BOXF30_STARTDATE, 169, 1, 2, 2022)                                                   \
    ROW(CT600N_STARTDATE, 170, 1, 4, 2022)                                                                 \
    ROW(AVEC_REFORM_STARTDATE, 171, 1, 1, 2024)                                                            \
    ROW(SME_RDEC_TAXCREDIT_MERGE_STARTDATE_2024, 172, 1, 4, 2024)                                          \
    ROW(LEGACY_ENHANCED_EXPENDITURE_END_DATE, 173, 1, 4, 2027)                                             \
    ROW(CAZEROEMISSIONSGOODSVEHICLETRADESENDDATE, 174, 5, 4, 2025)                                         \
    ROW(TTAX_ELECTRONIC_CHARGE_POINT_ALLOWANCE_END, 175, 6, 4, 2025)                                       \
    ROW(ABOVETHELINESTARTDATE, 176, 1, 4, 2013)                                                            \
    ROW(CTMAINRATE_2014_STARTDATE, 177, 1, 4, 2014)                                                        \
    ROW(CTMAINRATE_2015_STARTDATE, 178, 1, 4, 2015)                                                        \
    ROW(CTMAINRATE_2012_STARTDATE, 179, 1, 4, 2012)

/// Pounds; 0 for a key that has no amount.
#define DOVU_LEGISLATION_MONEY(ROW)                         \
    ROW(WDACAPPRE1992, 0, 2000)                             \
    ROW(WDACAPPOST1992, 1, 3000)                            \
    ROW(AIACAP2009, 2, 50000)                               \
    ROW(AIACAP2010, 3, 100000)                              \
    ROW(AIACAP2012, 4, 25000)                               \
    ROW(AIACAP2013, 5, 250000)                              \
    ROW(AIACAP2014, 6, 500000)                              \
    ROW(AIACAP2016, 7, 200000)                              \
    ROW(AIACAP2019, 8, 1000000)                             \
    ROW(AIACAP2023, 9, 0)                                   \
    ROW(AIACAP2023FORPARTNERSHIPSANDSOLETRADES, 10, 0)      \
    ROW(AIACAP2019FORPARTNERSHIPSANDSOLETRADES, 11, 400000) \
    ROW(CAPALLOWTAXCREDITCAP, 12, 250000)                   \
    ROW(LOSSESMAXDEDUCTIONALLOWANCE, 13, 5000000)           \
    ROW(QUARTERLYPAYMENTSPROFITSTHRESHOLD, 14, 1500000)

/// The CO2 limits are grams per kilometre.
#define DOVU_LEGISLATION_NUMBERS(ROW)    \
    ROW(CO2LOGICALMAXLIMIT, 0, 10000000) \
    ROW(CO2UPPERLIMIT_2009, 1, 160)      \
    ROW(CO2LOWERLIMIT_2009, 2, 110)      \
    ROW(CO2UPPERLIMIT_2013, 3, 130)      \
    ROW(CO2LOWERLIMIT_2013, 4, 95)       \
    ROW(CO2UPPERLIMIT_2015, 5, 130)      \
    ROW(CO2LOWERLIMIT_2015, 6, 75)       \
    ROW(CO2UPPERLIMIT_2018, 7, 110)      \
    ROW(CO2LOWERLIMIT_2018, 8, 50)       \
    ROW(CO2UPPERLIMIT_2021, 9, 50)       \
    ROW(CO2LOWERLIMIT_2021, 10, 0)

/// Fractions, except for keys 13, 14, 24 and 25, which are in per cent.
#define DOVU_LEGISLATION_PERCENTAGES(ROW)                       \
    ROW(TAXSTD_DEPREC, 0, 0.25)                                 \
    ROW(TAXSTD_DEPRECAFTER2008, 1, 0.2)                         \
    ROW(TAXSTD_DEPRECSPECIALPOOL, 2, 0.1)                       \
    ROW(TAXSTD_DEPRECAFTER2012, 3, 0.18)                        \
    ROW(TAXSTD_DEPRECSPECIALPOOLAFTER2012, 4, 0.08)             \
    ROW(TAXSTD_DEPRECSPECIALPOOLAFTER2019, 5, 0.06)             \
    ROW(SME_TAXCREDIT_PRE_2008_LEGISLATION, 6, 0.16)            \
    ROW(SME_TAXCREDIT_POST_2008_PRE_2011_LEGISLATION, 7, 0.14)  \
    ROW(SME_TAXCREDIT_POST_2011_PRE_2012_LEGISLATION, 8, 0.125) \
    ROW(SME_TAXCREDIT_POST_2012_PRE_2014_LEGISLATION, 9, 0.11)  \
    ROW(SME_TAXCREDIT_POST_2014_LEGISLATION, 10, 0.145)         \
    ROW(SME_TAXCREDIT_POST_2023_LEGISLATION, 11, 0.1)           \
    ROW(SME_TAXCREDIT_POST_2024_LEGISLATION, 12, 0.145)         \
    ROW(PAYABLETAXCREDITRATE20, 13, 20)                         \
    ROW(PAYABLETAXCREDITRATE25, 14, 25)                         \
    ROW(ABOVETHELINE10, 15, 0.1)                                \
    ROW(ABOVETHELINE11, 16, 0.11)                               \
    ROW(ABOVETHELINE12, 17, 0.12)                               \
    ROW(ABOVETHELINE13, 18, 0.13)                               \
    ROW(ABOVETHELINE20, 19, 0.2)                                \
    ROW(ABOVETHELINE49, 20, 0.49)                               \
    ROW(CORPLOANTAXRATE_PRE_2016, 21, 0.25)                     \
    ROW(CORPLOANTAXRATE_FROM_2016, 22, 0.325)                   \
    ROW(CORPLOANTAXRATE_FROM_2022, 23, 0.3375)                  \
    ROW(CAPALLOWFIRSTYEARTAXCREDIT_PRE2018, 24, 19)             \
    ROW(CAPALLOWFIRSTYEARTAXCREDIT_POST2018, 25, 12.67)         \
    ROW(STRUCTURESANDBUILDINGALLOWANCE_WDA, 26, 0.02)           \
    ROW(STRUCTURESANDBUILDINGALLOWANCE_WDA_POST2020, 27, 0.03)  \
    ROW(STRUCTURESANDBUILDINGALLOWANCE_WDA_FREEPORT, 28, 0.1)   \
    ROW(RAND_CTRATE_2016, 29, 0.2)                              \
    ROW(RAND_CTRATE_2017, 30, 0.19)                             \
    ROW(RAND_CTRATE_2023, 31, 0.25)                             \
    ROW(TAXSTD_DEPRECLONGLIFE, 32, 0.06)                        \
    ROW(RINGFENCE_MAINRATE, 33, 0.3)                            \
    ROW(CTMAINRATE_2013, 34, 0.23)                              \
    ROW(CTMAINRATE_2014, 35, 0.21)                              \
    ROW(CTMAINRATE_2012, 36, 0.24)                              \
    ROW(CTMAINRATE_2008, 37, 0.28)                              \
    ROW(CTMAINRATE_2011, 38, 0.26)

namespace Dovu::BusinessRules::Taxation {

// Turns a row into one enumerator: ROW(CYBSTARTDATE, 33, 6, 4, 1997) becomes CYBSTARTDATE = 33,
// and the date is dropped. The variadic tail lets one macro serve both the dates, with three
// values to a row, and the other lists, with one. The comma after the last row is legal in an
// enum. As the number is written out and not counted, a row can be put in or moved without
// shifting the others. The macro is undefined after the enums so that it does not reach the files
// that include this one, while the lists stay defined for further expansions.
#define DOVU_DETAIL_KEY(name, number, ...) name = number,
// The value is the key, not the date, so comparing two keys says nothing about which day is
// earlier: CTMAINRATE_2014_STARTDATE is 177 and CTMAINRATE_2012_STARTDATE is 179. Key 0 is a real
// date, 1 April 2004; no date is -1, so a zeroed variable does not mean unset. The fixed
// underlying type makes a cast from any 32-bit integer well defined, even one with no row. Some
// end keys hold a 31 March or 5 April, such as CA2010LTDENDDATE, and others a 1 or 6 April, such
// as CT600_2006_ENDDATE, so read the row before choosing between < and <=.
enum DateId : std::int32_t { DOVU_LEGISLATION_DATES(DOVU_DETAIL_KEY) };
// Numbering starts again at 0 in each list, so a plain integer means nothing without its list: 2
// is AIACAP2009 here, STARTDATE among the dates and CO2LOWERLIMIT_2009 among the numbers. The enum
// is unscoped and converts to an integer by itself, so arithmetic on a key compiles and uses the
// key: AIACAP2009 + 1 is 3, not 50001. Being unscoped also puts the names of the four enums
// straight into the namespace, where a name used in two lists would not compile. An amount does
// not identify its key, as 250000 belongs to both AIACAP2013 and CAPALLOWTAXCREDITCAP.
enum MoneyId : std::int32_t { DOVU_LEGISLATION_MONEY(DOVU_DETAIL_KEY) };
// Zero is a real limit here, unlike in the amounts: CO2LOWERLIMIT_2021 is 0 grams per kilometre,
// so a caller cannot take 0 to mean that a key has no value. Apart from key 0, the rows come in
// pairs for a year, the upper limit first and the lower one under the next number, as with 160 and
// 110 for keys 1 and 2. A pair does not carry the day it starts; that is in the date list, under
// the CO2RULECHANGE keys of the same year, 1 April for LTD and 6 April for TRADES. A new pair
// therefore needs new dates as well.
enum NumberId : std::int32_t { DOVU_LEGISLATION_NUMBERS(DOVU_DETAIL_KEY) };
// The type does not show the unit, so a caller has to know it for each key: on 1000 pounds,
// RAND_CTRATE_2017 gives 0.19 * 1000 = 190, while CAPALLOWFIRSTYEARTAXCREDIT_PRE2018 needs 19 *
// 1000 / 100 for the same 190. Some per cent rows are integer literals, so an expansion that wrote
// value / 100 would turn 19 into 0 but 12.67 into 0.1267; convert to double first. Keys do not run
// in order of time: CTMAINRATE_2013 is 34, CTMAINRATE_2012 is 36 and CTMAINRATE_2008 is 37, so a
// loop over the numbers does not follow the years.
enum PercentageId : std::int32_t { DOVU_LEGISLATION_PERCENTAGES(DOVU_DETAIL_KEY) };
#undef DOVU_DETAIL_KEY

}  // namespace Dovu::BusinessRules::Taxation
