#pragma once

#include <any>
#include <functional>
#include <stdexcept>

namespace plinth::inline ui {

/// What a screen is opened with: a plain record of the screen's own, which converts to this, and two callbacks.
class UIParam {
public:
    UIParam() = default;
    template <class Record>
        requires(std::is_class_v<Record> && !std::same_as<Record, UIParam>)
    UIParam(Record record) : record(std::move(record)) {}

    /// Null when the screen was opened without such a record.
    template <class Record>
    const Record* As() const {
        return std::any_cast<Record>(&record);
    }
    /// For screens that cannot do without theirs.
    template <class Record>
    const Record& Require() const {
        if (!As<Record>())
            throw std::invalid_argument("A screen was opened without its parameter");
        return *As<Record>();
    }

    /// Each runs once, at the screen's next `Ok` or `Close`.
    std::function<void()> okHandler, closeHandler;

private:
    std::any record;
};

}  // namespace plinth::inline ui
