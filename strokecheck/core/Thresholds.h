#pragma once
// Every threshold of the stroke check, in one place. Lengths are in widths
// of the model's square (0 to 1) unless said otherwise. Each says what it
// means, and on its "Lenient:" line which way lets more of a child's
// writing through without a finding; docs/strokecheck-thresholds.md gives
// the reasons for the values.
namespace strokecheck::limits {

// --- Comparing curves -----------------------------------------------------
// Points each stroke is resampled to before curves are compared.
// Lenient: more is finer but costs time; no side is lenient (a shape setting, not a limit).
inline constexpr int kSamplesPerStroke = 24;

// --- Assignment -------------------------------------------------------------
// A written stroke is left unassigned (extra) for this price...
// Lenient: higher: a stray line is sooner forced onto a model stroke than called extra.
inline constexpr double kExtraPrice = 0.16;
// ...and a model stroke left without a written stroke (missing) for this.
// Lenient: higher: a loose stroke is sooner kept on its model stroke than called missing.
inline constexpr double kMissingPrice = 0.16;
// A single stroke is assigned only when its distance is below their sum
// (above it, leaving both out is cheaper). Derived: higher is lenient.
// Lenient: higher: farther strokes are still assigned (fewer extra and missing).
inline constexpr double kAssignableDistance = kExtraPrice + kMissingPrice;
// In the first global assignment a pair farther apart than that costs at
// most this: dearer than leaving both out, so never chosen over it, and
// bounded, so that how far apart the far pairs lie plays no part.
// Lenient: no side: any value above kAssignableDistance chooses alike.
inline constexpr double kFarPairPrice = kAssignableDistance + 1.0;
// Among near-equal assignments the one closer to the writing order wins:
// each pair of assigned strokes written in the opposite order of their
// model strokes adds this to the price. Small beside the distances of a
// real order mistake, large enough to keep parallel bars that moved
// toward each other on their own numbers.
// Lenient: higher: near-equal choices keep the writing order (fewer order findings).
inline constexpr double kOrderPreference = 0.03;
// In the first global assignment a written stroke on the model stroke of
// its own number is preferred by this among near-equal pairs: half the
// order preference, so that it breaks ties but never outweighs an order.
// Lenient: higher: ties go to the stroke's own number (fewer order findings).
inline constexpr double kOwnNumberPreference = kOrderPreference / 2;
// Rounds of local moves, per written and model stroke: each round takes
// the one move that lowers the price most, so this bounds the search (a
// writing seldom needs more than a move or two per stroke).
// Lenient: higher searches longer; no side is lenient.
inline constexpr int kLocalMoveRoundsPerStroke = 2;
// A local move is taken only when it lowers the price by more than this:
// rounding alone never moves a stroke.
// Lenient: no side: a rounding guard.
inline constexpr double kLeastImprovement = 1e-9;
// While the writing is in progress, a model stroke is missing (so far)
// only when it lies before the last one reached by the strokes before the
// newest (each of which, unless extra, reaches one model stroke further),
// or when fewer model strokes than written ones are covered: the later
// ones are simply not written yet. One the newest stroke skipped costs
// only this: it may be written next, out of order.
// Lenient: higher: a stroke written ahead is sooner taken for the expected one (in progress).
inline constexpr double kSkipPrice = 0.02;
// While the writing is in progress, the newest stroke assigned to a model
// stroke of another kind (its own form, StrokeShape.h, differs: a line for
// a dot, a bend for a bar) adds this: a stroke fitted with few others
// lies wherever its first fit puts it, its form does not.
// Lenient: higher: the newest stroke sooner goes to a model stroke of its own form.
inline constexpr double kOtherFormPrice = 0.1;
// While the writing is in progress, the newest stroke's own form (as
// written: scaled, but not turned or sheared by the fit) is also priced by
// its distance from the form of the model stroke, or joined run, it is
// taken for (StrokeShape.h's share) times this: a fit on few strokes bends
// a stroke onto whichever model stroke it is taken for; its form as the
// child wrote it tells which one it is.
// Lenient: higher: the newest stroke's form as written weighs more than where the fit puts it.
inline constexpr double kNewestFormPrice = 1.0;
// While the writing is in progress the newest stroke is a stray, named
// extra at its own pen-up, when it fits no model stroke left (none taken
// by the strokes before it): none lies within kAssignableDistance of it
// whose length (or joined run's path) it reaches at least this share of.
// A child's stroke is written down to about 0.8 of the model's size with
// its ends cut short; a stray scrap is short beside most strokes.
// Lenient: lower (fewer strays; a scrap is sooner taken for a stroke).
inline constexpr double kStrayLengthShare = 0.65;
// ...unless it is a bar written too short: the next model stroke in order
// is a bar at least kShortBarModelLeast long and nearly straight (its
// chord at least kShortBarStraight of its length), the newest stroke's
// chord at least kShortBarLeastShare of it and within the length check's
// angle of it (kLengthParallelCosine), its middle within
// kShortBarMiddleDistance of the bar's (a child's stroke is moved by up to
// 6 % of the box, and the fit of a few strokes strays; a stray lies there,
// along the bar, only by chance).
// Lenient: higher distance, lower shares: more short strokes taken for the
// bar (fewer strays named, more "shorter" form findings).
inline constexpr double kShortBarModelLeast = 0.15;
inline constexpr double kShortBarLeastShare = 0.1;
inline constexpr double kShortBarStraight = 0.9;
inline constexpr double kShortBarMiddleDistance = 0.12;
// Longest run of model strokes that one written stroke may join.
// Lenient: higher: longer joined runs are found; no side is lenient.
inline constexpr int kLongestJoinedRun = 3;
// A written stroke is taken as a joined run only when it follows the run's
// path (the pen's way between the strokes included) this closely; a looser
// fit is a stroke of its own next to a missing one.
// Lenient: higher: more strokes are taken as joined runs (more joined findings).
inline constexpr double kJoinedDistance = 0.17;
// The quick test of a joined candidate: the distances of the written
// stroke's two ends from the run's two ends (either way round), summed,
// stay below this. Loose (each end may lie two joined distances off): it
// only spares the curves of strokes that cannot be the run.
// Lenient: higher: more candidates are tried; the verdicts change only when it cuts real runs.
inline constexpr double kJoinedEndsDistance = 4 * kJoinedDistance;
// Up to this distance it is still taken as the run when its own form is
// the run's (StrokeShape.h): a joined stroke is moved and turned as one.
// Lenient: higher: more strokes are taken as joined runs.
inline constexpr double kJoinedLooseDistance = 0.25;
// A joined stroke leaves ink along the pen's way between its strokes: it
// is at least this share of the run's path long (its strokes and the way
// between them; a child's stroke may be written down to about 0.8 of the
// model's size, ends cut short)...
// Lenient: lower: shorter strokes may be joined runs (more joined findings).
inline constexpr double kJoinedLeastLengthShare = 0.55;
// ...and a written stroke that fits the run nearly as well as one of its
// strokes alone (within this, and within this factor of that stroke's fit:
// a stroke that fits its own model stroke closely is that stroke) is taken
// as the run only when it is about as long as the whole path, this share
// of it.
// Lenient: higher: more strokes are taken as joined runs.
inline constexpr double kJoinedNearlyAsGood = 0.05;
// Lenient: higher: more strokes are taken as joined runs.
inline constexpr double kJoinedNearlyAsGoodFactor = 1.5;
// Lenient: lower: more strokes are taken as joined runs.
inline constexpr double kJoinedFullLengthShare = 0.8;
// Each piece of a split stroke lies on the model stroke: the mean distance
// of its points from the model curve stays below this.
// Lenient: higher: looser pieces count as a split stroke (split rather than extra).
inline constexpr double kPieceOnStrokeDistance = 0.10;
// A written stroke is taken as lying along a model stroke (a piece of it,
// or the stroke gone over again) only within the model stroke's box and
// this margin, widened by this share of the model stroke's length (a
// child's stroke may be a fifth longer and overshoot its ends); the quick
// test before the curves are compared.
// Lenient: higher: strokes farther off are tested as pieces (more split candidates).
inline constexpr double kNearMargin = 0.12;
// Lenient: higher: strokes farther off are tested as pieces (more split candidates).
inline constexpr double kNearLengthShare = 0.25;
// The pieces of a split stroke together follow the model stroke at least
// this closely.
// Lenient: higher: looser pairs are taken as a split stroke.
inline constexpr double kSplitDistance = 0.15;
// The pieces of a split stroke together are more than this many times
// the model stroke's length (each end of a piece may be cut short, as a
// whole stroke's)...
// Lenient: lower: shorter pairs are taken as a split stroke.
inline constexpr double kSplitLeastLengthFactor = 0.6;
// ...and at most this many...
// Lenient: higher: longer pairs are taken as a split stroke.
inline constexpr double kSplitLengthFactor = 2.4;
// ...each is at least this share of it...
// Lenient: lower: shorter pieces count (a scrap is sooner a piece than extra).
inline constexpr double kSplitPieceShare = 0.2;
// ...and the two together span at least this share of it.
// Lenient: lower: pairs covering less of the stroke count as a split stroke.
inline constexpr double kSplitCoverShare = 0.5;
// A written stroke that reaches over this share of its model stroke is
// the whole stroke, not a piece of it (pieces are cut somewhere between a
// third and two thirds of the way along).
// Lenient: higher: a stroke reaching further along is still a piece.
inline constexpr double kWholeStrokeCover = 0.9;
// A piece of a split stroke, or a stroke gone over again, runs along the
// model stroke: the part of the stroke between the places of its ends is
// at least this share of its own length (a short stroke across the model
// stroke, or beyond its end, covers next to none of it)...
// Lenient: lower: strokes across the model stroke are sooner pieces.
inline constexpr double kPieceAlongShare = 0.1;
// ...and that part's chord and its own lie within about 53° of each other
// (this cosine), either way round.
// Lenient: lower: pieces turned further from the stroke still count.
inline constexpr double kPieceTurnCosine = 0.6;
// A piece shorter than this share of the model stroke, next to one that
// fits the stroke better alone, is a scrap of its own (extra), not a piece.
// Lenient: lower: short scraps are sooner pieces than extra.
inline constexpr double kScrapShare = 0.35;
// Nor are two strokes its pieces when together they lie this many times
// further from it than one of them alone.
// Lenient: higher: a stroke and a scrap are sooner taken as pieces.
inline constexpr double kWorseTogetherFactor = 2.0;
// Two strokes along one model stroke are pieces of it when together they
// are worth less than this (their lengths and the stretches of it they
// cover, each as a share of the stroke, summed: about 2 for two pieces,
// about 4 for the stroke written twice; short strokes moved along
// themselves cover less of it, so the line lies below the middle);
// otherwise the stroke was gone over twice.
// Lenient: higher: more pairs are pieces, fewer gone over twice.
inline constexpr double kGoneOverTwiceWorth = 2.9;
// A stroke counts as gone over twice only when each of the two written
// strokes and the model stroke lie this close to each other (mean distance
// of each point from the other curve)...
// Lenient: higher: looser pairs are taken as the stroke gone over twice.
inline constexpr double kGoneOverTwiceDistance = 0.12;
// ...and each is at least this share of its length...
// Lenient: lower: shorter strokes count as going over it again.
inline constexpr double kGoneOverTwiceLength = 0.6;
// ...and reaches over at least this share of it between the places of its
// ends (a short scrap on a dot-sized stroke reaches over less).
// Lenient: lower: strokes reaching less far count as going over it again.
inline constexpr double kGoneOverTwiceReach = 0.4;

// --- Fitting the writing onto the model -------------------------------------
// An axis whose extent is below this share of the other axis's is flat (a
// single horizontal stroke); it takes the other axis's scale.
// Lenient: no side: where a flat writing takes the other axis's scale.
inline constexpr double kFlatAxisShare = 0.25;
// When the writing box's width is known, the first fit's scale stays
// within this factor of writing that fills the box like the model.
// Lenient: higher: writing much smaller or larger than the box is still fitted.
inline constexpr double kScaleRangeFactor = 2.2;
// Only strokes matched closer than this are used to refine the fit.
// Lenient: higher: looser strokes lead the refined fit too.
inline constexpr double kFitTrustDistance = 0.12;
// Each matched point counts 1 / (1 + (d / this)²) in the refined fit,
// d being its stroke's distance: closely matched strokes lead the fit.
// Lenient: higher: looser strokes weigh more in the refined fit.
inline constexpr double kFitTrustScale = 0.03;
// Pull of the refined fit toward the first one (weight of the identity
// against the matched points, each of which counts 1).
// Lenient: higher: the refined fit stays nearer the first one.
inline constexpr double kFitStiffness = 0.3;
// A child's writing is commonly up to this share of the box off-centre...
// Lenient: higher: a first fit far off-centre is priced less.
inline constexpr double kCommonShift = 0.2;
// ...and up to this factor larger or smaller than filling the box.
// Lenient: higher: a first fit far from the box's size is priced less.
inline constexpr double kCommonScaleFactor = 1.5;
// While the writing is in progress, a first fit departing from the box by
// one such unit (squared, summed over shift and scale) costs this: a lone
// first stroke taken for another model stroke must put the writing where
// children write.
// Lenient: lower: a first fit far from where children write is priced less.
inline constexpr double kBoxDeparturePrice = 0.02;
// A second first fit of a whole writing whose corners lie this close to
// where the first one ended is not tried: it would end where the first did.
// Lenient: lower: the second first fit is tried more often (slower, seldom another verdict).
inline constexpr double kSameFitDistance = 0.03;
// While the writing is in progress the first fits are the bounding boxes
// of nearly the same strokes (all but the newest, or all), and each is
// refined on the strokes: one starting this close to where one already
// tried started or ended is not tried either. Looser than above: a second
// full round of fitting at every pen-up of a long kanji would cost more
// than the frame the check has, for next to no other verdict.
// Lenient: lower: more first fits are tried in progress (slower, seldom another verdict).
inline constexpr double kSameFitSoFarDistance = 0.06;
// While the writing is in progress, the strokes where they stand in the
// square written in are a first fit of their own only while this few are
// written; more strokes fix the fit by themselves (and from the square a
// writing off-centre takes many local moves to come right).
// Lenient: higher: the square written in stays a first fit for longer (slower).
inline constexpr int kSquareFitStrokes = 2;
// Rounds of fitting and assigning.
// Lenient: higher: more refits (slower); no side is lenient.
inline constexpr int kFitRounds = 3;

// --- Verdicts -----------------------------------------------------------------
// A model stroke shorter than this is a dot: its direction is not judged.
// Lenient: higher: more short strokes are spared the direction test.
inline constexpr double kDotLength = 0.10;
// Running a stroke backwards must fit the model better by this much before
// the stroke is called reversed (shaky lines make both directions wobble).
// Lenient: higher: fewer strokes are called reversed.
inline constexpr double kReversalMargin = 0.02;
// For the pieces of a split stroke: the end must lie this far (as a share
// of the model stroke's length) before the start along the model stroke.
// Lenient: higher: fewer pieces are called reversed.
inline constexpr double kSplitReversalShare = 0.25;
// Shape is the stroke's own form: both strokes are moved onto each other's
// middle and brought to the same size before they are compared, and the
// mean distance is taken as a share of the model stroke's size (its longer
// side), never of less than this, so that a dot's form is not judged by
// the shake of a few pixels.
// Lenient: higher: small strokes' forms are judged more loosely.
inline constexpr double kShapeLeastSize = 0.25;
// Sizes compared as a ratio (a dot for a line) are taken as at least this:
// the shake of a few pixels makes no ratio.
// Lenient: higher: small strokes are less often a dot for a line.
inline constexpr double kShapeLeastRatioSize = kShapeLeastSize / 2;
// The form is called different above this share.
// Lenient: higher: fewer form findings.
inline constexpr double kShapeOffShare = 0.16;
// ...or when it strays from the straight line between its ends by this
// share of its size more (or less) than the model stroke does: a bend
// where the model is straight, a hook where there is none.
// Lenient: higher: fewer bend findings.
inline constexpr double kShapeBendShare = 0.4;
// Only a model stroke that strays from the line between its ends by less
// than this share of its size is straight enough for that test.
// Lenient: lower: fewer model strokes get the bend test (fewer form findings).
inline constexpr double kShapeStraightStrays = 0.3;
// A dot's slant is not its form: children write a kanji's dots turned
// this way or that. A model stroke is a dot when it is shorter than this,
// straight (its chord at least kDotStraightness of its length), heading
// down at least kDotLeastFall (the sine of its slant below the horizontal:
// not a bar, not a rising tick) and clear of every other stroke by
// kDotClearStart along the first kDotClearShare of it (a short side of a
// small 口 starts on the stroke before it, the post of 士 crosses its bar;
// a dot stands free, at most ending on the stroke below).
// Lenient: higher (more short strokes are dots).
inline constexpr double kDotLongest = 0.25;
// Lenient: lower.
inline constexpr double kDotStraightness = 0.9;
// Lenient: lower (about 20° below the horizontal).
inline constexpr double kDotLeastFall = 0.34;
// Lenient: lower.
inline constexpr double kDotClearStart = 0.04;
// Lenient: lower.
inline constexpr double kDotClearShare = 0.75;
// A stroke written for a dot is turned onto the dot's slant, by up to this
// (in degrees, either way), before the forms are compared: a dot turned
// 40-60° by the child, with the writing's own turn on top, is the same
// dot. A line has no direction, so a quarter turn leaves the slant of a
// dot unjudged altogether; its size and straightness still count.
// Lenient: higher.
inline constexpr double kDotMostTurnDegrees = 90;
// While the writing is in progress the newest stroke's form decides which
// stroke it is (kNewestFormPrice); for a dot, this share of its distance
// is taken with the written stroke turned onto the dot's slant and the
// rest as written: a dot written at another slant is still the dot, yet
// its slant still tells it a little from a short stroke beside it written
// ahead of its turn (the whole weight on the turned form loses those
// swaps at the first pen-up, and strays). Whether it is of another kind
// (kOtherFormPrice) is judged with the slant turned away in full.
// Lenient: higher.
inline constexpr double kDotSlantFreeShareSoFar = 0.5;
// A stroke this many times larger or smaller than its model stroke (both
// taken as at least kShapeLeastRatioSize) is of another kind: a dot for a
// line, a line for a dot.
// Lenient: higher: fewer dot-for-line findings.
inline constexpr double kShapeSizeFactor = 2.5;

// --- The form the strokes make (FormCheck.h) ---------------------------------
// How far a child's stroke end strays from the model's, for a stroke of
// length L: kEndSlack + kEndSlackShare * L (each stroke moved by up to 6 %
// of the box, so two strokes up to 12 % apart; scaled by up to a fifth
// about its middle and each end cut short or overshot by up to 15 % of L,
// together up to a quarter of L; a little more for the warp and the fit).
// Every end, crossing arm and gap below is judged beyond it.
// Lenient: higher: fewer relations judged, fewer findings.
inline constexpr double kEndSlack = 0.12;
inline constexpr double kEndSlackShare = 0.3;
// How loose a writing is: the lower quarter of its strokes' distances
// from their model strokes after the fit, over this (a child's writing on
// the neat side: the evaluator's child-like writings have 0.017 at their
// 1st percentile, 0.019 at the 5th, 0.028 at the median; writings distorted
// only as a whole have 0.012; a model trace written unchanged for another
// kanji of the same strokes 0.01-0.02, as the fit onto strokes that differ
// leaves even the strokes alike a little off), at most 1. Every margin of the form check is that share of
// its value (the ratios that power of theirs), never less than
// kLeastLooseness of it: a neat writing whose strokes all stand as the
// model's is judged more closely than one whose strokes all stray.
// Lenient: lower distance, higher least looseness: wider margins.
inline constexpr double kChildDistance = 0.022;
inline constexpr double kLeastLooseness = 0.35;
// The looseness is measured on at least this many strokes (else 1).
// Lenient: higher: more writings judged with the widest margins.
inline constexpr int kLoosenessLeastStrokes = 3;
// Lengths: only strokes this long are compared...
// Lenient: higher: fewer pairs compared.
inline constexpr double kLengthLeast = 0.15;
// ...both nearly straight, whose chords lie within this angle's cosine of
// each other (about 15°)...
// Lenient: higher: fewer pairs compared.
inline constexpr double kLengthParallelCosine = 0.966;
// ...that overlap along that direction by this share of the shorter one
// (bars stacked one over the other, not side by side)...
// Lenient: higher: fewer pairs compared.
inline constexpr double kLengthOverlapShare = 0.7;
// ...and lie this close to each other across it (bars of one part, not of
// two parts far apart).
// Lenient: lower: fewer pairs compared.
inline constexpr double kLengthNearDistance = 0.45;
// The model makes it clear which is longer when one is this many times the
// other: a child's two strokes may differ in length by a factor of about
// 1.5 either way (each scaled 0.8-1.2, each end changed by up to 15 %).
// Lenient: higher: fewer pairs judged.
inline constexpr double kLengthClearRatio = 1.8;
// A written pair is the other way round when the model's longer stroke is
// at most this share of the other.
// Lenient: lower: fewer length findings.
inline constexpr double kLengthFlippedRatio = 0.8;
// An end is judged against another stroke that the stroke crosses within
// this share of its length from the end...
// Lenient: lower: fewer ends judged.
inline constexpr double kEndNearShare = 0.5;
// ...(a written end that passes it in the model, or a straight one that
// meets it or stops short of it: this share more, as it may pass it
// further along; a short stroke made to stick out by more than its slack
// crosses the other stroke further back than half its length)...
// Lenient: higher: fewer "does not stick out" findings, more "sticks out".
inline constexpr double kEndNearMargin = 0.25;
// ...or that lies on the line the end points along within this distance.
// Lenient: lower: fewer ends judged.
inline constexpr double kEndRayReach = 0.25;
// The direction an end points along: from this share of the stroke back.
// Lenient: neither way: higher follows the stroke's whole slant, lower its
// last hook.
inline constexpr double kEndDirectionShare = 0.15;
// An end meets another stroke at a corner when it lies this close to one
// of that stroke's ends: going on past a corner crosses nothing (the ends
// carried on as look-alikes, and the evaluator's ends made to stick out,
// are those away from a corner).
// Lenient: higher: fewer ends carried on past a stroke.
inline constexpr double kEndCornerDistance = 0.05;
// In the model an end meets the other stroke within this; one that passes
// it, or stops short of it, by more than the slack and this is clear too.
// Between the two it is not judged.
// Lenient: lower: fewer ends judged as meeting.
inline constexpr double kEndMeetClear = 0.025;
// A written end that passes the other stroke in the model does not when it
// goes on no further than this beyond it.
// Lenient: lower: fewer "does not stick out" findings.
inline constexpr double kEndWrittenOut = 0.0;
// Two model strokes cross clearly when each goes on past the other, on
// both sides, by more than its ends stray and at least this.
// Lenient: higher: fewer crossings judged.
inline constexpr double kCrossArmClear = 0.06;
// Two model strokes without an end at the other stay clearly apart when
// this far from each other; written, they touch only when they cross.
// Lenient: higher: fewer pairs judged.
inline constexpr double kApartClear = 0.2;
// Written strokes this close are said to touch rather than stay apart.
// Lenient: lower: fewer "touches" findings.
inline constexpr double kWrittenTouchDistance = 0.01;
// A stroke stands elsewhere when its middle lies this far from the model's,
// plus this share of its length (its ends changed move its middle).
// Lenient: higher: fewer stroke-place findings.
inline constexpr double kStrokeShift = 0.22;
inline constexpr double kStrokeShiftShare = 0.15;
// A stroke's or a part's place (and a part's size) is judged only beside at
// least this many other written strokes: written alone, it stands where the
// fit puts it.
// Lenient: higher: places judged later in the writing.
inline constexpr int kPlaceLeastOthers = 2;
// A part stands elsewhere when its middle lies this far from the model's
// (its strokes each moved by up to 6 % of the box move it far less).
// Lenient: higher: fewer part-place findings.
inline constexpr double kPartShift = 0.18;
// A part of two strokes or more is larger or smaller when its width or
// height is this many times the model's...
// Lenient: higher: fewer part-size findings.
inline constexpr double kPartSizeFactor = 1.8;
// ...that extent being at least this in the model.
// Lenient: higher: fewer parts judged.
inline constexpr double kPartSizeLeast = 0.25;
// A part of at least two strokes is mirrored when its strokes lie nearer
// the model's turned left for right than the model's by this much...
// Lenient: higher: fewer mirror findings.
inline constexpr double kMirrorMargin = 0.04;
// ...the model's part lying this far from its own mirror image (a part the
// same both ways round is not judged).
// Lenient: higher: fewer parts judged.
inline constexpr double kMirrorClear = 0.06;
// A finished writing is taken stroke by stroke in its order (ByNumberFit.h)
// when each stroke's form lies within this share of its model stroke's
// (looser than for a stroke on its own: the part it belongs to may be
// narrower or wider in the kanji written, which stretches its strokes)...
// Lenient: lower: fewer writings taken by number.
inline constexpr double kByNumberFormShare = 0.22;
// ...and the nearest strokes put this many elsewhere than their numbers
// (a swap puts two).
// Lenient: higher: fewer writings taken by number.
inline constexpr int kByNumberLeastMoved = 3;

// --- Look-alikes (LookAlikes.h) ---------------------------------------------
// A finished writing is another kanji of the same strokes when its strokes,
// taken by their numbers, lie nearer that kanji's than the model's, and
// nearer than the model's in any order, by more than this: the mean over
// the strokes of the mean square of their points' distances (in widths of
// the square), each kanji's box fitted onto the writing's and then the
// affine map that lays the strokes best onto that kanji's. Squares: a
// child's strokes stray from both kanji alike, and what tells the two
// apart is the difference. No margin: the evaluator's child-like
// writings of one kanji lie nearer the other of a pair in 4–5 % of
// writings already (94.4 % of the real pairs found with a margin of
// 0.0003, 95.6 % with none), and correct writings are taken for a
// look-alike in 0.3 % of writings with none.
// Lenient: higher: fewer look-alike findings.
inline constexpr double kLookAlikeMargin = 0.0;
// The strokes named are those whose mean square distance from the model
// stroke is this much more than from the look-alike's: the ones that make
// the other kanji. It names strokes only; no verdict changes with it.
// Lenient: higher: fewer strokes named.
inline constexpr double kLookAlikeStrokeMargin = 0.002;
// While the child writes, a look-alike is taken only when every stroke so
// far lies within this mean square distance of the look-alike's stroke of
// its number (the evaluator's child-like strokes lie within 0.149 of
// theirs, 0.022 squared, in 99.9 % of strokes): a stray line or a stroke
// written ahead lies on none.
// Lenient: lower: fewer look-alikes while the child writes.
inline constexpr double kLookAlikeSoFarStrokeGap = 0.02;
// An end that meets another stroke, or stops short of it, is compared with
// itself carried on past that stroke by this share of its slack
// (EndLookAlikes.h): a written stroke nearer that than the model's sticks
// out. The two lie apart by more than a child's end strays, so a stroke
// lies nearer the one carried on once its end passes the other stroke by
// some seven eighths of the slack. The evaluator's ends made to stick out
// by the slack and a little, where they still do after the child's own
// change, are found 97.5-98.2 % at 1.75; of all those made so, 88-90 % at
// 1.75, 92-94 % at 1.5, 96 % at 1.25. A child's own end changes then make
// correct writings "stick out": judged fully correct 99.8 % at 1.75,
// 99.4-99.5 % at 1.4, 98.1-98.8 % at 1.25.
// Lenient: higher: fewer "sticks out" findings.
inline constexpr double kEndLookAlikeReach = 1.75;
// ...and only when, in the writing fitted onto that, the end goes on
// further than this past the other stroke (a stroke moved or drawn out as
// a whole may lie nearer the one carried on with its end still short).
// Lenient: higher: fewer "sticks out" findings.
inline constexpr double kEndLookAlikeWrittenOut = 0.0;
// A part is compared with itself mirrored (MirroredParts.h) unless its
// strokes turned left for right lie within this share of kMirrorClear of
// its strokes in another order: mirrored, such a part (the two strokes of
// 八) is those strokes written in swapped order, and the order check tells
// that. (0.5: swapped strokes stay within 0.1 point of before, and 91-92 %
// of the evaluator's mirrored parts are found; 0.4 finds 94 % but loses
// 0.4 point of swapped strokes; 1.0 finds 78 %.)
// Lenient: higher: fewer parts compared with their mirror images.
inline constexpr double kMirrorSwapShare = 0.5;

}  // namespace strokecheck::limits
