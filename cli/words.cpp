/*
 * Word tables for each choice the command line and request fields offer. Each table is built once
 * on first use and returned by reference. valueOf and wordFor in words.h walk a table in order, so
 * that order is the order of the valid words in a refusal message, and the first entry holding a
 * value is the word written for it.
 */
#include "words.h"

namespace cli {

const Words<selection::RatingStandard>& standardWords()
{
    // Case is ignored when reading, so "gb" and "Gb" both give China, while wordFor always writes
    // "GB".
    static const Words<selection::RatingStandard> words = {{"GB", selection::RatingStandard::China},
                                                           {"AHRI", selection::RatingStandard::Usa},
                                                           {"EN", selection::RatingStandard::Europe}};
    return words;
}

const Words<selection::ConditionClass>& presetWords()
{
    static const Words<selection::ConditionClass> words = {{"freezing", selection::ConditionClass::Freezing},
                                                           {"chilled", selection::ConditionClass::Chilled},
                                                           {"ac", selection::ConditionClass::AirConditioning}};
    return words;
}

const Words<units::ShownQuantity>& quantityWords()
{
    static const Words<units::ShownQuantity> words = {{"capacity", units::ShownQuantity::Capacity},
                                                      {"power", units::ShownQuantity::Power},
                                                      {"current", units::ShownQuantity::Current},
                                                      {"massflow", units::ShownQuantity::MassFlow}};
    return words;
}

const Words<units::System>& unitWords()
{
    static const Words<units::System> words = {{"si", units::SI}, {"ip", units::IP}};
    return words;
}

const Words<Format>& formatWords()
{
    static const Words<Format> words = {{"table", Format::Table}, {"csv", Format::Csv}, {"json", Format::Json}};
    return words;
}

const Words<criteria::SpeedKind>& speedTypeWords()
{
    // "both" reads as the combined kind, and wordFor writes "both" for Combined.
    static const Words<criteria::SpeedKind> words = {{"both", criteria::SpeedKind::Combined},
                                                     {"fixed", criteria::SpeedKind::Fixed},
                                                     {"variable", criteria::SpeedKind::Variable}};
    return words;
}

const Words<bool>& dutyWords()
{
    static const Words<bool> words = {{"cooling", false}, {"heating", true}};
    return words;
}

}  // namespace cli
