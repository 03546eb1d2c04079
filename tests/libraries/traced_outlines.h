// Example outlines traced more than once (their points listed two or three times over), and the
// refusal each door of a section gives them: the outline's own fault, before any of its void's.
#pragma once

namespace kordel::test {

/// Example design `example`'s outline listed `times` times over, refused with `reason`.
struct TracedOutline {
    int example;
    int times;
    const char* reason;
};

inline constexpr TracedOutline kTracedOutlines[] = {
    {1, 2,
     "The outline comes back to its point 1 at (-13 in, 0 in) at point 15: an outline goes "
     "round once, and only its last point may repeat its first."},
    {1, 3,
     "The outline comes back to its point 1 at (-13 in, 0 in) at point 15: an outline goes "
     "round once, and only its last point may repeat its first."},
    {4, 2,
     "The outline comes back to its point 1 at (-20.5 in, 0 in) at point 17: an outline goes "
     "round once, and only its last point may repeat its first."},
    {2, 2,
     "The outline comes back to its point 1 at (-24 in, 0 in) at point 13: an outline goes "
     "round once, and only its last point may repeat its first."},
};

}  // namespace kordel::test
