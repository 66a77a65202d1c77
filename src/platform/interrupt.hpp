// Ctrl-C as a stop request for the headless solve: while installed, SIGINT
// only sets a flag that the solver polls once per iteration.
#pragma once

namespace fd {

class InterruptFlag {
public:
    InterruptFlag();   // installs the handler, flag cleared
    ~InterruptFlag();  // puts the previous handler back
    InterruptFlag(const InterruptFlag&) = delete;
    InterruptFlag& operator=(const InterruptFlag&) = delete;

    bool raised() const;
};

}  // namespace fd
