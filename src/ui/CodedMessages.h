#pragma once

#include "base/Failure.h"

namespace zeb::ui {

/// The numbered messages of ShowErrS. A rule returns one to say why it refuses.
enum class Coded {
    NoFileName = 1,
    NoEtalon = 2,
    NoContent = 3,
    NoAnswer = 4,
    EmptyValue = 5,
    TooManyOptions = 6,
    TooFewOptions = 7,
    TooManyPairs = 8,
    TooManyIncompletePairs = 9,
    ElementsAlreadyAdded = 10,
    DuplicateName = 21,
    NoSuchItem = 22,
    OtherForm = 23,
    TooFewItems = 31,
    ValueTooLarge = 40,
    NoTests = 41,
    BrokenBank = 51,
    EmptyLibrary = 201,
    NotAdaptive = 301,
    NoPrinterDriver = 520,
    PrinterFailed = 521,
};

/// Empty for a code that has no text.
QString codedText(Coded code);

/// What the user is told about a failure. Two of the texts name `subject`, a file or a bank.
QString failureText(const Failure& failure, const QString& subject = {});

} // namespace zeb::ui
