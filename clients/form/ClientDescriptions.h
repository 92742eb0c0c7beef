#pragma once

#include <vector>

#include "platform/data/dict/ErrorCode.h"

namespace kantova::data {
struct FileDecl;
}

namespace kantova::clients {

/// One description the client form shows beside a code: the lookup file,
/// and the read of its row for the code the client (or the current row of
/// one of its lists) holds.
struct ClientDescriptionFetch {
  const data::FileDecl* file;
  data::ErrorCode (*read)();
};

/// Every description the form shows, in the order Reset reads them.
const std::vector<ClientDescriptionFetch>& clientDescriptionFetches();

/// Opens the lookup files one by one on the calling thread; a file the
/// database lacks does not stop the others (its fetch tells the user).
void openClientDescriptionFiles(const std::vector<ClientDescriptionFetch>& fetches = clientDescriptionFetches());
/// Closes what `openClientDescriptionFiles` opened.
void closeClientDescriptionFiles();

/// Reads every description again. A code without a row leaves its buffer
/// empty, without a message; any other file error is told in a message box
/// titled "Error". Afterwards the free-text province and locality names
/// stand in for the codes the client does not have. Answers how many file
/// errors were told.
int fetchClientDescriptions(const std::vector<ClientDescriptionFetch>& fetches = clientDescriptionFetches());

}  // namespace kantova::clients
