#pragma once
// A bulk store made in parts on one thread and written on another: the maker hands each part
// over as it is complete and goes on with the next, the writer (the only one then to use its
// file) takes them in order. A few parts wait at most; either side's failure stops the other.
#include "KVRZaklad/core/bulk/SideBySide.h"
#include "platform/core/jet/BatchQueue.h"

#include <algorithm>
#include <atomic>
#include <functional>

template <typename Part>
class PartsBeside {
public:
    // Hands a part over; false once the writer has failed (the maker then ends).
    using Hand = std::function<bool(Part&&)>;

    // Whether the element at Index of [From, To), made in parts of Size, is the last of its part.
    static bool EndsPart(qsizetype Index, qsizetype From, qsizetype To, qsizetype Size)
    {
        return Index + 1 == To || (Index - From + 1) % std::max<qsizetype>(1, Size) == 0;
    }

    // Make runs here and hands its parts over; Write takes each on a thread beside, and End runs
    // there after the last one. Raises as SideBySide does: the maker's failure first. Apart
    // false (both sides on one file), or no thread to be had, writes each part as it is handed
    // over, here.
    static void Run(const std::function<void(const Hand&)>& Make, const std::function<void(Part&&)>& Write,
                    const std::function<void()>& End, bool Apart = true)
    {
        const auto inTurn = [&] {
            Make([&](Part&& part) {
                Write(std::move(part));
                return true;
            });
            End();
        };
        if (!Apart) {
            inTurn();
            return;
        }
        jet::BatchQueue<Part> parts(4);
        std::atomic<bool> stopped{false};
        const auto write = [&] {
            try {
                Part part;
                while (parts.take(&part) && !stopped)
                    Write(std::move(part));
                if (!stopped)
                    End();
            } catch (...) {
                parts.stop();
                throw;
            }
        };
        const auto make = [&] {
            try {
                Make([&](Part&& part) { return parts.push(std::move(part)); });
            } catch (...) {
                stopped = true;
                parts.finish();
                throw;
            }
            parts.finish();
        };
        // Without a thread the maker would wait for ever on the full queue: in turn instead.
        SideBySide::Run(write, make, inTurn);
    }
};
