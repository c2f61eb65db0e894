/*
 * Shows a handwriting check beside the lesson window. One side holds the model with numbered
 * strokes; the other holds the child's writing laid over a grey model and coloured by verdict,
 * with the findings in words and a replay of the stroke order. StrokeCheckWindow gathers the model
 * and the written strokes from the form, or from a loaded handwriting record, runs CheckWriting,
 * and hands the result to two StrokeCheckView widgets that draw in the model's unit square.
 * Signals from the handwriting box and the lesson's buttons trigger Refresh while the window is
 * visible. The window's place and the judging choice are kept in settings.
 */
#include "strokecheck/StrokeCheckWindow.h"

#include "app/TForm1.h"
#include "handwrite/core/StrokeTrace.h"
#include "home/core/HomeRule.h"
#include "platform/Folders.h"
#include "platform/Errors.h"
#include "platform/UiFont.h"
#include "records/core/WritingRecord.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/Findings.h"
#include "strokecheck/core/KanjiSegments.h"
#include "strokecheck/core/LookAlikeList.h"
#include "strokecheck/core/NumberPlaces.h"
#include "strokecheck/core/WindowPlace.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>

namespace strokecheck {

namespace {

// Verdict colours shared by VerdictColour, the form halo and LegendText, so a change here changes
// the drawing and its legend together.
const QColor kModelGrey(205, 205, 205);
const QColor kModelNumberGrey(140, 140, 140);
const QColor kGood(0, 140, 60);
const QColor kWrongOrder(235, 120, 0);
const QColor kReversed(220, 0, 0);
const QColor kExtra(160, 0, 200);
const QColor kJoinedOrSplit(0, 90, 220);
const QColor kShapeOff(140, 90, 40);
const QColor kFormOff(230, 0, 140);

// Where the window's place is kept: a portable program writes nothing
// outside its home.
std::unique_ptr<QSettings> PlaceSettings() {
  // A fresh QSettings is made for each read or write; a portable home keeps these values in an ini
  // file in the home.
  const ProgramFolders& folders = CurrentProgramFolders();
  if (home::IsPortableHome(folders))
    return std::make_unique<QSettings>(folders.home + QStringLiteral("kanjilesson.ini"), QSettings::IniFormat);
  return std::make_unique<QSettings>(QStringLiteral("kanjilesson"), QStringLiteral("strokecheck"));
}

const QString kPlaceKey = QStringLiteral("StrokeCheckWindow/geometry");
const QString kJudgesFormKey = QStringLiteral("StrokeCheckWindow/judgesForm");

// Shown first when the box held no more strokes: the later ones were not
// kept, so nothing can be said to be missing.
QString BoxFullText() {
  // kMaxStrokes is the stroke count at which Refresh counts the box as full.
  return QStringLiteral("書字欄がいっぱいです（%1画まで）：これより後の線は記録されていません").arg(kMaxStrokes);
}

// A handwriting record loaded with 反応読込 is judged against the kanji its
// name gives (<child>_書字_<kanji>_<stamp>.txt), whatever question is on
// screen; its model comes from the traces folder.
struct LoadedRecord {
  QString kanji;
  Writing model;  // no strokes when the kanji has no readable model trace
};

std::optional<LoadedRecord> LoadedRecordOf(const THandwriteBox& box) {
  // With no loaded file, or a file name ParseWritingRecordName cannot read, the question on screen
  // is judged instead.
  if (box.LoadedFile.isEmpty()) return std::nullopt;
  const std::optional<WritingRecordNameParts> name = ParseWritingRecordName(QFileInfo(box.LoadedFile).fileName());
  if (!name) return std::nullopt;
  LoadedRecord record{name->kanji, {{}, kModelFileBoxWidth}};
  const QString trace = ProgramPath("traces") + name->kanji + QStringLiteral(".txt");
  // The unsafe-name test comes first, so the existence check never runs on such a path. Either
  // case returns the record with no model strokes, and Refresh then shows NoModelText.
  if (IsUnsafeNamePiece(ToAnsi(name->kanji)) || !QFileInfo::exists(trace)) return record;
  try {
    record.model.strokes = ReadTraceFile(trace);
  } catch (const EPlatformError&) {
    // A trace that fails to read leaves no model, so the window says it cannot check.
    record.model.strokes.clear();  // a damaged model: no check
  }
  return record;
}

QString LoadedRecordText(const LoadedRecord& record) {
  return QStringLiteral("読み込んだ書字記録の字「%1」と比べています").arg(record.kanji);
}

QString NoModelText(const LoadedRecord& record) {
  return QStringLiteral("「%1」のお手本がないので、チェックできません").arg(record.kanji);
}

}  // namespace

StrokeCheckView::StrokeCheckView(Content content, QWidget* parent) : QWidget(parent), content_(content) {
  setMinimumSize(220, 220);
  // The widget fills its background with a white window colour, so strokes stand on white.
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

void StrokeCheckView::Display(const std::vector<Polyline>& modelStrokes, const std::vector<Polyline>& writtenStrokes,
                           const StrokeCheck& check) {
  // Model strokes are kept as given, in widths of the square. Written strokes are moved into the
  // same space by the check's writingToModel fit, so both sets share one coordinate system.
  model_ = modelStrokes;
  written_.clear();
  for (const auto& stroke : writtenStrokes) {
    Polyline fitted;
    for (Point p : stroke) fitted.push_back(check.writingToModel.Apply(p));
    written_.push_back(fitted);
  }
  check_ = check;
  // A new check shows whole strokes until a replay starts.
  progressStroke_ = -1;
  update();
}

void StrokeCheckView::SetProgress(int stroke, double share) {
  // stroke is 0-based, and -1 shows every stroke whole; share is the part of that stroke drawn,
  // from 0 to 1.
  progressStroke_ = stroke;
  progressShare_ = share;
  update();
}

QColor StrokeCheckView::VerdictColour(const WrittenStroke& verdict, const StrokeCheck& check) {
  // The first test that matches wins. A stroke both out of order and reversed shows the order
  // colour. A stroke matched to one model stroke that the check lists as split shows the
  // joined-or-split colour before its shape is considered.
  if (verdict.wrongOrder) return kWrongOrder;
  if (verdict.reversed) return kReversed;
  if (verdict.modelStrokes.empty()) return kExtra;
  if (verdict.modelStrokes.size() > 1) return kJoinedOrSplit;
  for (const auto& split : check.split)
    if (split.modelStroke == verdict.modelStrokes.front()) return kJoinedOrSplit;
  if (verdict.shapeOff) return kShapeOff;
  return kGood;
}

QString StrokeCheckView::LegendText() {
  // Builds rich text for the legend label: one coloured square and one word per verdict, separated
  // by ideographic spaces.
  auto swatch = [](const QColor& c, const char* text) {
    return QStringLiteral("<span style='color:%1'>■</span>%2").arg(c.name(), QString::fromUtf8(text));
  };
  return QStringList{swatch(kGood, "よし"),         swatch(kWrongOrder, "書き順"),
                     swatch(kReversed, "向き"),       swatch(kJoinedOrSplit, "つながり・分かれ"),
                     swatch(kExtra, "余分"),          swatch(kShapeOff, "形"),
                     swatch(kFormOff, "字形")}
      .join(QStringLiteral("　"));
}

QColor StrokeCheckView::FormColour() { return kFormOff; }

std::vector<int> StrokeCheckView::FormMarked(const StrokeCheck& check) {
  // Collects written strokes (0-based) that alone stand for a model stroke named by a form
  // finding, once each and sorted. For example, a finding on model stroke 2, with written stroke
  // number 3 matched only to it, marks 2. A written stroke joined over several model strokes is
  // not marked.
  std::vector<int> marked;
  for (const FormFinding& finding : check.form)
    for (int model : finding.strokes)
      for (const WrittenStroke& verdict : check.written)
        if (verdict.modelStrokes.size() == 1 && verdict.modelStrokes.front() == model &&
            std::find(marked.begin(), marked.end(), verdict.number - 1) == marked.end())
          marked.push_back(verdict.number - 1);
  std::sort(marked.begin(), marked.end());
  return marked;
}

void StrokeCheckView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The drawing square is the smaller side less 8 px, centred, and points in 0..1 map onto it. A
  // 300×400 view gets a 292 px square at (4, 54).
  const double side = std::min(width(), height()) - 8;
  const QPointF origin((width() - side) / 2, (height() - side) / 2);
  auto toView = [&](Point p) { return origin + QPointF(p.x * side, p.y * side); };
  painter.setPen(QPen(QColor(230, 230, 230), 1, Qt::DashLine));
  painter.drawRect(QRectF(origin, QSizeF(side, side)));
  // A dashed frame and a centre cross serve as the guide lines of a writing square.
  painter.drawLine(toView({0.5, 0}), toView({0.5, 1}));
  painter.drawLine(toView({0, 0.5}), toView({1, 0.5}));

  auto drawStroke = [&](const Polyline& stroke, const QColor& colour, double width) {
    if (stroke.empty()) return;
    QPainterPath path(toView(stroke.front()));
    for (size_t i = 1; i < stroke.size(); ++i) path.lineTo(toView(stroke[i]));
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // A one-point stroke has no segment in its path, so it is drawn as a dot with the round-capped
    // pen.
    if (stroke.size() == 1) painter.drawPoint(toView(stroke.front()));
    else painter.drawPath(path);
  };
  QFont numberFont = painter.font();
  // The number size is one eighteenth of the square and at least 11 px; a 360 px square gives 20
  // px.
  numberFont.setPixelSize(std::max(11, int(side / 18)));
  numberFont.setBold(true);
  // One box sized for two digits, with a pixel to spare on each side, holds every number, so all
  // labels have one size for NumberPlaces.
  const QRectF numberBox = QFontMetricsF(numberFont).boundingRect(QStringLiteral("88")).adjusted(-1, -1, 1, 1);
  auto drawNumber = [&](Point centre, int number, const QColor& colour) {
    painter.setFont(numberFont);
    painter.setPen(colour);
    const QPointF p = toView(centre);
    painter.drawText(QRectF(p.x() - numberBox.width() / 2, p.y() - numberBox.height() / 2, numberBox.width(),
                            numberBox.height()),
                     Qt::AlignCenter, QString::number(number));
  };
  auto shown = [&](int index, const Polyline& stroke) -> Polyline {
    // With no replay, strokes are whole. During a replay, earlier strokes are whole, the current
    // one is drawn to share of its length, and later ones are hidden.
    if (progressStroke_ < 0 || index < progressStroke_) return stroke;
    if (index > progressStroke_) return {};
    return LeadingPart(stroke, progressShare_);
  };
  // A 360 px square gives an 8 px pen, and small views keep at least 3 px.
  const double penWidth = std::max(3.0, side / 45);
  // Number boxes in widths of the square, just clear of the start.
  const NumberLabel label{numberBox.width() / side, numberBox.height() / side,
                          (std::hypot(numberBox.width(), numberBox.height()) / 2 + penWidth) / side};

  if (content_ == Content::ModelOnly) {
    // Numbers are placed for the model alone, and each is drawn in dark blue after its stroke.
    const std::vector<Point> numbers = NumberPlaces(model_, label);
    for (size_t s = 0; s < model_.size(); ++s) {
      const Polyline part = shown(int(s), model_[s]);
      if (part.empty()) continue;
      drawStroke(part, Qt::black, penWidth);
      drawNumber(numbers[s], int(s) + 1, QColor(0, 0, 160));
    }
    return;
  }
  // The model's numbers and the child's, placed apart from each other.
  std::vector<Polyline> numbered = model_;
  // Model strokes come first, so the child's stroke w has its number at model_.size() + w.
  numbered.insert(numbered.end(), written_.begin(), written_.end());
  const std::vector<Point> numbers = NumberPlaces(numbered, label);
  // The model lies under everything, grey and 1.6 times as wide, so the child's strokes show on
  // top of it.
  for (size_t s = 0; s < model_.size(); ++s) drawStroke(model_[s], kModelGrey, penWidth * 1.6);
  for (size_t s = 0; s < model_.size(); ++s)
    if (!model_[s].empty()) drawNumber(numbers[s], int(s) + 1, kModelNumberGrey);
  // The strokes a form finding concerns: a wide halo under each.
  QColor halo = kFormOff;
  halo.setAlpha(90);
  // Halos are drawn before the coloured strokes so the strokes stay visible over them, and they
  // follow the replay like the strokes do.
  for (int w : FormMarked(check_))
    if (size_t(w) < written_.size()) drawStroke(shown(w, written_[size_t(w)]), halo, penWidth * 3.2);
  // The loop is bounded by both lists, so a written stroke without a verdict is not drawn.
  for (size_t w = 0; w < written_.size() && w < check_.written.size(); ++w) {
    const Polyline part = shown(int(w), written_[w]);
    if (part.empty()) continue;
    const QColor colour = VerdictColour(check_.written[w], check_);
    drawStroke(part, colour, penWidth);
    // The start: a ring and the number in writing order.
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::white);
    // The ring is filled white, covering the stroke's start and showing where the child began.
    painter.drawEllipse(toView(part.front()), penWidth * 0.9, penWidth * 0.9);
    drawNumber(numbers[model_.size() + w], int(w) + 1, colour);
  }
}

StrokeCheckWindow::StrokeCheckWindow(TForm1& form)
    : QWidget(&form, Qt::Window), form_(form) {
  setWindowTitle(QStringLiteral("書字チェック"));
  setObjectName(QStringLiteral("StrokeCheckWindow"));
  QFont font(JapaneseFontFamily());
  font.setPixelSize(15);
  setFont(font);

  modelView_ = new StrokeCheckView(StrokeCheckView::Content::ModelOnly, this);
  writingView_ = new StrokeCheckView(StrokeCheckView::Content::WritingOverModel, this);
  modelView_->setAccessibleName(QStringLiteral("お手本"));
  writingView_->setAccessibleName(QStringLiteral("書いた字"));
  findingsList_ = new QListWidget(this);
  findingsList_->setAccessibleName(QStringLiteral("チェックの結果"));
  findingsList_->setMinimumWidth(330);
  // A long finding wraps onto further lines instead of running out of sight.
  findingsList_->setWordWrap(true);
  findingsList_->setTextElideMode(Qt::ElideNone);
  findingsList_->setResizeMode(QListView::Adjust);
  findingsList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  findingsList_->setFocusPolicy(Qt::NoFocus);
  stage_ = new QLabel(this);
  stage_->setAccessibleName(QStringLiteral("どの判定か"));
  subject_ = new QLabel(this);
  subject_->setAccessibleName(QStringLiteral("比べるお手本"));
  subject_->setWordWrap(true);
  // Shown only while a loaded handwriting record is the subject.
  subject_->hide();
  legend_ = new QLabel(this);
  legend_->setTextFormat(Qt::RichText);
  legend_->setText(StrokeCheckView::LegendText());
  judges_ = new QComboBox(this);
  judges_->addItems({QStringLiteral("書き順と形"), QStringLiteral("書き順だけ")});
  judges_->setAccessibleName(QStringLiteral("みるところ"));
  // Index 0 judges form as well as order, and the saved choice defaults to it.
  judges_->setCurrentIndex(PlaceSettings()->value(kJudgesFormKey, true).toBool() ? 0 : 1);
  replayButton_ = new QPushButton(QStringLiteral("書き順の再生"), this);
  replayButton_->setAccessibleName(QStringLiteral("書き順の再生"));

  auto title = [&](const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  auto* modelColumn = new QVBoxLayout;
  modelColumn->addWidget(title("お手本"));
  modelColumn->addWidget(modelView_, 1);
  auto* writingColumn = new QVBoxLayout;
  writingColumn->addWidget(title("書いた字"));
  writingColumn->addWidget(writingView_, 1);
  auto* pictures = new QHBoxLayout;
  pictures->addLayout(modelColumn, 1);
  pictures->addLayout(writingColumn, 1);
  auto* left = new QVBoxLayout;
  left->addLayout(pictures, 1);
  left->addWidget(legend_);
  auto* right = new QVBoxLayout;
  right->addWidget(judges_);
  right->addWidget(subject_);
  right->addWidget(stage_);
  right->addWidget(findingsList_, 1);
  right->addWidget(replayButton_);
  auto* whole = new QHBoxLayout(this);
  whole->addLayout(left, 3);
  whole->addLayout(right, 2);

  connect(replayButton_, &QPushButton::clicked, this, &StrokeCheckWindow::StartReplay);
  connect(judges_, &QComboBox::currentIndexChanged, this, [this] {
    // The choice is saved at once, and the last stage is checked again with it.
    PlaceSettings()->setValue(kJudgesFormKey, JudgesForm());
    if (isVisible()) Refresh(lastStage_);
  });
  replayTimer_.setInterval(kReplayTickMs);
  connect(&replayTimer_, &QTimer::timeout, this, &StrokeCheckWindow::ReplayStep);
  if (form_.WriteBox) {
    connect(form_.WriteBox, &THandwriteBox::strokesChanged, this, [this] {
      if (form_.WriteBox->StrokeCount < firstStroke_) firstStroke_ = 0;  // cleared or loaded
      // A hold set by BitBtn10 keeps the finished check on screen when the box empties for the
      // next question; any other stroke change ends the hold.
      if (holdFinished_ && form_.WriteBox->StrokeCount == 0) return;      // the next question readied
      holdFinished_ = false;
      if (isVisible()) Refresh();
    });
    connect(form_.WriteBox, &THandwriteBox::displayCleared, this, [this] {
      // Strokes already in the box at the clear are left out of every later check; firstStroke_
      // marks where the new writing begins.
      firstStroke_ = form_.WriteBox->StrokeCount;
      holdFinished_ = false;
      if (isVisible()) Refresh();
    });
  }
  // The writing is finished when the teacher records it, loads a recorded
  // one, or moves on to the next question (before that clears the box).
  auto finished = [this] {
    if (isVisible()) Refresh(Stage::Complete);
  };
  if (form_.Button9) connect(form_.Button9, &QAbstractButton::clicked, this, finished);
  if (form_.Button6) connect(form_.Button6, &QAbstractButton::clicked, this, finished);
  if (form_.BitBtn10)
    connect(form_.BitBtn10, &QAbstractButton::pressed, this, [this, finished] {
      if (form_.DrawingDepth > 0) return;  // the press is refused during a drawing
      finished();
      // Set after the check, so the box emptying that follows the press leaves the finished result
      // in place.
      holdFinished_ = true;
    });

  // The wanted size; PlaceBeforeShowing may give another size on the first showing.
  resize(kWantedSize);
}

void StrokeCheckWindow::PlaceBeforeShowing() {
  // The place the teacher gave it, each time it is shown: restored, it is
  // asked of the window manager, which otherwise places a window shown
  // again as it likes.
  const QByteArray given = PlaceSettings()->value(kPlaceKey).toByteArray();
  // restoreGeometry rejects data it cannot use, and the first-time placement then runs.
  if (!given.isEmpty() && restoreGeometry(given)) return;
  // The first time: where it covers the least of the lesson, the lesson's
  // window and its controls as they stand in a writing lesson.
  std::vector<QRect> lesson;
  for (QObject* child : form_.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow()) continue;
    // These controls count even while hidden, so the place found suits a writing lesson whatever
    // screen is up.
    const bool inWritingLesson = control == form_.PN || control == form_.WriteBox || control == form_.BitBtn2 ||
                                 control == form_.BitBtn3;
    if (control->isHidden() && !inWritingLesson) continue;
    // What of it the lesson's window shows.
    const QRect shown = control->geometry().intersected(form_.rect());
    // Kept in global coordinates so they compare with the screens' areas.
    if (!shown.isEmpty()) lesson.emplace_back(form_.mapToGlobal(shown.topLeft()), shown.size());
  }
  std::vector<ScreenArea> screens;
  const QScreen* lessonScreen = form_.screen();
  for (const QScreen* screen : QGuiApplication::screens())
    screens.push_back({screen->availableGeometry(), screen == lessonScreen});
  // A frame as wide as the main window's: the window manager's, before
  // this window has one of its own.
  const QSize frame = form_.frameGeometry().size() - form_.size();
  // Sizes go in with the frame and the place comes back with it. The frame is taken off for
  // resize, while move places the framed window's corner.
  const QRect place = FirstWindowPlace(screens, lesson, kWantedSize + frame, minimumSizeHint() + frame);
  resize(place.size() - frame);
  move(place.topLeft());
}

StrokeCheckWindow::~StrokeCheckWindow() = default;

bool StrokeCheckWindow::JudgesForm() const { return judges_->currentIndex() == 0; }

void StrokeCheckWindow::SetJudgesForm(bool judged) { judges_->setCurrentIndex(judged ? 0 : 1); }

// Stops any replay, remembers the stage for a later recheck, and chooses the model: a loaded
// record's own, else the form's current model arrays.
void StrokeCheckWindow::Refresh(Stage stage) {
  replayTimer_.stop();
  lastStage_ = stage;
  const std::optional<LoadedRecord> record = form_.WriteBox ? LoadedRecordOf(*form_.WriteBox) : std::nullopt;
  subject_->setVisible(record.has_value());
  subject_->setText(record ? LoadedRecordText(*record) : QString());
  Writing model;
  if (record) {
    model = record->model;
  } else {
    model.strokes = StrokesOf(TraceStrokes(form_.ModelX, form_.ModelY, form_.ModelStrokeCount, form_.ModelPointCount));
    // The width the model was scaled to, not the box's width now.
    model.boxWidth = form_.ModelWidth > 0 ? form_.ModelWidth : form_.PB->width();
  }
  // A record with no model cannot be checked, so both views and the findings are emptied, the
  // message is shown and replay is disabled.
  if (record && model.strokes.empty()) {
    check_ = StrokeCheck{};
    modelView_->Display({}, {}, check_);
    writingView_->Display({}, {}, check_);
    findingsList_->clear();
    findingsList_->addItem(NoModelText(*record));
    stage_->clear();
    replayButton_->setEnabled(false);
    return;
  }
  Writing written;
  bool boxFull = false;
  if (form_.WriteBox) {
    const THandwriteBox& box = *form_.WriteBox;
    // The box may have been cleared since the last signal; a count below the start resets it.
    if (box.StrokeCount < firstStroke_) firstStroke_ = 0;
    written.strokes = StrokesOf(TraceStrokes(box.StrokeX, box.StrokeY, box.StrokeCount, box.PointCount));
    // Strokes before firstStroke_ are dropped, never more than the box holds.
    written.strokes.erase(written.strokes.begin(),
                          written.strokes.begin() + std::min<size_t>(size_t(firstStroke_), written.strokes.size()));
    // A record does not keep the width of the box it was written in: it is
    // fitted by its own extent, as the progress view's check does.
    written.boxWidth = record ? 0 : box.PaintBox->width();
    // When the box is full but strokes are still short of the model, the check runs as in
    // progress, so no strokes are reported missing. A 12-stroke model with 10 strokes kept at
    // kMaxStrokes is such a case.
    boxFull = box.StrokeCount >= kMaxStrokes && written.strokes.size() < model.strokes.size();
  }
  FormOptions form;
  form.judged = JudgesForm();
  // The parts of the kanji of the question on show (the registration's,
  // else the dictionary's), when they are parts of this model, and its
  // look-alikes. A loaded handwriting record is judged with those of its
  // own kanji.
  if (form.judged && (record || (form_.QuestionIndex >= 0 && form_.QuestionIndex < kMaxQuestions))) {
    const QString kanji = record ? record->kanji : FromAnsi(form_.QuestionAid[form_.QuestionIndex]);
    form.segments = SegmentsOf(form_, kanji);
    // Segments whose last end differs from the model's stroke count are dropped. Ends 2 and 4 fit
    // a 4-stroke model; ends 2 and 5 do not.
    if (!form.segments.Empty() && form.segments.ends.back() != int(model.strokes.size())) form.segments = {};
    form.lookAlikes = LookAlikesFor(kanji);
  }
  check_ = CheckWriting(model, written, boxFull ? Stage::InProgress : stage, form);
  // One unit-square copy of the model feeds both views, so the two pictures line up.
  const std::vector<Polyline> unitModel = InWidthsOfItsSquare(model);
  modelView_->Display(unitModel, {}, check_);
  writingView_->Display(unitModel, written.strokes, check_);
  findingsList_->clear();
  if (boxFull) findingsList_->addItem(BoxFullText());
  findingsList_->addItems(FindingsInWords(check_));
  // No stage is named until something is written.
  stage_->setText(written.strokes.empty() ? QString() : StageInWords(check_));
  // Replay needs strokes on at least one side.
  replayButton_->setEnabled(!written.strokes.empty() || !model.strokes.empty());
}

const std::vector<LookAlike>& StrokeCheckWindow::LookAlikesFor(const QString& kanji) {
  // Look-alikes are read once per kanji and cached, failed reads included as an empty list, so a
  // refresh does not read the files again.
  const auto known = lookAlikes_.find(kanji);
  if (known != lookAlikes_.end()) return known->second;
  std::vector<LookAlike> read;
  try {
    read = LookAlikesOf(ProgramPath("traces"), kanji);
  } catch (const EPlatformError&) {
    // A damaged list or trace: the check goes on without look-alikes.
  }
  return lookAlikes_.emplace(kanji, std::move(read)).first->second;
}

QString StrokeCheckWindow::StageText() const { return stage_->text(); }

// Empty while no record is the subject, whatever text the hidden label still holds.
QString StrokeCheckWindow::SubjectText() const { return subject_->isHidden() ? QString() : subject_->text(); }

QStringList StrokeCheckWindow::Findings() const {
  QStringList lines;
  // The findings are read back from the list as shown, the box-full line included.
  for (int i = 0; i < findingsList_->count(); ++i) lines << findingsList_->item(i)->text();
  return lines;
}

void StrokeCheckWindow::StartReplay() {
  // Both views start at stroke 0 with nothing of it drawn, and each kReplayTickMs tick advances
  // both together.
  replayTick_ = 0;
  modelView_->SetProgress(0, 0);
  writingView_->SetProgress(0, 0);
  replayTimer_.start();
}

void StrokeCheckWindow::ReplayStep() {
  ++replayTick_;
  // The replay runs to the longer of the two stroke counts, so the shorter side finishes first.
  const int strokes = std::max(check_.modelStrokeCount, check_.writtenStrokeCount);
  const int stroke = replayTick_ / kReplayTicksPerStroke;
  if (stroke >= strokes) {
    replayTimer_.stop();
    // At the end, both views go back to whole strokes.
    modelView_->SetProgress(-1, 1);
    writingView_->SetProgress(-1, 1);
    return;
  }
  // Each stroke takes kReplayTicksPerStroke ticks, and its share rises from 0 to 1. Were that 10,
  // tick 13 would draw stroke 1 (0-based) to 3/9 of its length.
  const double share = double(replayTick_ % kReplayTicksPerStroke) / (kReplayTicksPerStroke - 1);
  modelView_->SetProgress(stroke, share);
  writingView_->SetProgress(stroke, share);
}

void StrokeCheckWindow::hideEvent(QHideEvent* event) {
  // The geometry is saved on every hide, whether from the main window's box or by closing, so
  // PlaceBeforeShowing finds it next time.
  PlaceSettings()->setValue(kPlaceKey, saveGeometry());
  QWidget::hideEvent(event);
}

void StrokeCheckWindow::closeEvent(QCloseEvent* event) {
  // Closed by the teacher: the main window's box follows.
  replayTimer_.stop();
  if (form_.StrokeCheckBox) form_.StrokeCheckBox->setChecked(false);
  QWidget::closeEvent(event);
}

void ShowStrokeCheck(TForm1& form, bool shown) {
  // Only a direct child with this object name is found, so the form's one window is reused.
  auto* window = form.findChild<StrokeCheckWindow*>(QStringLiteral("StrokeCheckWindow"), Qt::FindDirectChildrenOnly);
  if (!shown) {
    if (window) window->hide();
    return;
  }
  if (!window) window = new StrokeCheckWindow(form);
  // The window is placed only when hidden, so one already on screen stays where the teacher put
  // it. It is refreshed before showing, so it opens on a current check.
  if (window->isHidden()) window->PlaceBeforeShowing();
  window->Refresh();
  window->show();
  window->raise();
}

}  // namespace strokecheck

// The main window's checkbox shows or hides the check window.
void TForm1::StrokeCheckBoxClick() { strokecheck::ShowStrokeCheck(*this, StrokeCheckBox->isChecked()); }
