#pragma once
// Sets the editor's suppressScrollEvents flag for the length of a change of
// the bars that the program makes, so that their notifications only store
// the new values.
namespace lz {

class SuppressScrollEvents {
public:
    explicit SuppressScrollEvents(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~SuppressScrollEvents() { flag_ = before_; }
    SuppressScrollEvents(const SuppressScrollEvents&) = delete;
    SuppressScrollEvents& operator=(const SuppressScrollEvents&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace lz
