/*
 * Keeps the pack's credits as compile-time text: two long licence notices, and a table that pairs
 * each source with what was taken from it and the notice that covers it. soundCredits hands out a
 * view of that table, so nothing is built or copied at run time. A new source needs its notice
 * above the table and one more entry in it.
 */
#include "sound_credits.h"

#include <array>

namespace tumblekin::sound {
namespace {

// In a raw string every space and line break is part of the text, so re-indenting it would change
// the notice, and a break right after the opening bracket would become a blank first line. The
// closing paragraph covers the feature list, a separate work under its own terms, and belongs in
// the same entry.
constexpr std::string_view kVoiceLicence =
    R"(The CMU US SLT HTS voice, Copyright 2003 Carnegie Mellon University:
                       All Rights Reserved.

Permission to use, copy, modify,  and licence this software and its
documentation for any purpose, is hereby granted without fee,
subject to the following conditions:
 1. The code must retain the above copyright notice, this list of
    conditions and the following disclaimer.
 2. Any modifications must be clearly marked as such.
 3. Original authors' names are not deleted.

THE AUTHORS OF THIS WORK DISCLAIM ALL WARRANTIES WITH REGARD TO
THIS SOFTWARE, INCLUDING ALL IMPLIED WARRANTIES OF MERCHANTABILITY
AND FITNESS, IN NO EVENT SHALL THE AUTHORS BE LIABLE FOR ANY
SPECIAL, INDIRECT OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES
WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER IN
AN ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION,
ARISING OUT OF OR IN CONNECTION WITH THE USE OR PERFORMANCE OF
THIS SOFTWARE.

Its feature list, Copyright 2001-2010 Nagoya Institute of Technology, Department of Computer
Science, and 2001-2008 Tokyo Institute of Technology, Interdisciplinary Graduate School of
Science and Engineering, under the BSD 3-clause licence: redistribution and use in source and
binary forms, with or without modification, are permitted provided that the conditions of that
licence are met (the full text is in the package's copyright file).)";

// The permission depends on the notice going along with copies, so it is kept whole.
constexpr std::string_view kSoundfontLicence =
    R"(Copyright (c) 2000-2002, 2008 Frank Wen <getfrank@gmail.com>
Copyright (c) 2008 Toby Smithe

Permission is hereby granted, free of charge, to any person
obtaining a copy of this software and associated documentation
files (the "Software"), to deal in the Software without
restriction, including without limitation the rights to use,
copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the
Software is furnished to do so, subject to the following
conditions:

The above copyright notice and this permission notice shall be
included in all copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES
OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT
HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY,
WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR
OTHER DEALINGS IN THE SOFTWARE.)";

// std::to_array counts the entries itself. The three fields are all string views, so swapped ones
// would still compile; the order is source, taken, licence. Neighbouring literals join without a
// gap, so the space at the end of a piece is needed.
constexpr std::array kCredits = std::to_array<SoundCredit>({
    {"Speech: the Festival speech synthesiser 2.5 (Debian festival) with the CMU US SLT HTS "
     "voice (Debian festvox-us-slt-hts 0.2010.10.25), Carnegie Mellon University and Nagoya "
     "Institute of Technology",
     "Every voice line, synthesised by the generator, then raised two to two and a half "
     "semitones, equalised, lightly compressed and levelled. The output is synthesised speech; "
     "the credit is given as a courtesy.",
     kVoiceLicence},
    {"Music: the FluidR3 GM SoundFont by Frank Wen (Debian fluid-soundfont-gm 3.1), played by "
     "FluidSynth 2.3",
     "The instruments of the background music and the jingles (title, fanfare, sad trombone, "
     "reward chime), written as notes by the project and rendered by the generator.",
     kSoundfontLicence},
});

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const SoundCredit> soundCredits() {
    return kCredits;
}

}  // namespace tumblekin::sound
