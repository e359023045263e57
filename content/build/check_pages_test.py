#!/usr/bin/env python3
"""The page check finds what a child would meet: passages, specks and light
seams, on small pages drawn as letters."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_pages  # noqa: E402

# '.' clear paper, 'k' the line's core, 's' a soft edge the fill takes (alpha
# 100), 'g' one it does not take (alpha 200).
ALPHA = {".": 0, "k": 255, "s": 100, "g": 200}
BLACK, YELLOW = (0, 0, 0), (255, 220, 0)


def page(*rows):
    return [bytes(b for c in row for b in (0, 0, 0, ALPHA[c])) for row in rows]


def faults(rows, palette=(BLACK, YELLOW)):
    return check_pages.faults(rows, list(palette), threshold=128, min_area=6)


class Faults(unittest.TestCase):
    def test_two_areas_apart_with_soft_edges_the_fill_takes_are_fine(self):
        self.assertEqual(faults(page("kkkkkkkkkk",
                                     "k...skk..k",
                                     "k...skk..k",
                                     "k...skks.k",
                                     "kkkkkkkkkk")), [])

    def test_a_soft_gap_in_a_line_is_a_passage(self):
        problems = faults(page("kkkkkkkkk",
                               "k...k...k",
                               "k...s...k",
                               "k...k...k",
                               "kkkkkkkkk"))
        self.assertEqual(len(problems), 1, problems)
        self.assertTrue(problems[0].startswith("passage of semi-transparent pixels"), problems)

    def test_a_clear_gap_is_one_area_not_a_passage(self):
        self.assertEqual(faults(page("kkkkkkkkk",
                                     "k...k...k",
                                     "k.......k",
                                     "k...k...k",
                                     "kkkkkkkkk")), [])

    def test_specks_too_small_or_without_clear_paper(self):
        problems = faults(page("kkkkkkkkkk",
                               "k......k.k",
                               "k......kkk",
                               "kkkkkkkkkk",
                               "k.sssskkkk",
                               "kkkkkkkkkk"))
        self.assertEqual(sorted(p.split(" at ")[0] for p in problems),
                         ["speck of 1 px", "speck of 5 px"], problems)
        problems = faults(page("kkkkkkkk",
                               "kssssssk",
                               "kkkkkkkk"))
        self.assertEqual([p.split(" at ")[0] for p in problems], ["speck of 6 px"])

    def test_an_edge_the_fill_leaves_shows_light_under_dark_paint_only(self):
        problems = faults(page("kkkkkkkkk",
                               "k......gk",
                               "k.......k",
                               "kkkkkkkkk"))
        self.assertEqual(problems, ["1 light seam pixels under (0, 0, 0)"])


if __name__ == "__main__":
    unittest.main()
