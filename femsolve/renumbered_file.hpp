// The model file as analysed (<project minus its last character>_.dat),
// formatted in memory on a thread of its own while the analysis runs, and
// written to its file when the run reaches that step.
#pragma once

#include "model/model.hpp"

#include <exception>
#include <string>
#include <thread>

namespace femsolve {

class RenumberedFile {
  public:
    // Formats the records of m, which must not change until write is done;
    // without a thread, or memory for the text, write does it all.
    void start(const model::Model& m);
    // Waits for the records and writes them to `name`: the same bytes as
    // model::routput, failing as it fails (a field too wide before the file
    // is created, then "cannot open" or "cannot write").
    void write(const model::Model& m, const std::string& name);
    ~RenumberedFile();

  private:
    std::thread worker;
    std::string text;         // the records, once formatted
    std::exception_ptr error; // a field too wide for the layout
    bool formatted = false;   // text holds every record
    bool started = false;
};

} // namespace femsolve
