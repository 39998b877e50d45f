// The main window's controls, made at their design places: the title screen,
// the chain list, the labels, the slider and the surfaces of the views.

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStyledItemDelegate>
#ifndef KALVOR_TITLE_PICTURE_PNG
#include <QSvgWidget>
#endif

#include "Unit1.h"
#include "design.h"
#include "keyboard.h"
#include "platform/desktopcolours.h"
#include "platform/errorbox.h"
#include "platform/fonts.h"
#include "texts.h"

namespace kalvor {

namespace {

// The list's rows are as high as the font needs on the desktop: 15 pixels.
class FixedRowHeight : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(15);
    return size;
  }
};

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QFont& font,
                  const char* source = nullptr, const char* context = WindowContext) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->move(left, top);
  if (source)
    SetSourceText(label, source, context);
  SetLabelText(label, source ? ShownSourceText(label) : QString());
  return label;
}

}  // namespace

void TForm1::BuildControls() {
  const ColourWord face = ColoursOf(palette()).Face;
  WindowCanvas = new ClientArea(this, face);
  WindowCanvas->setObjectName(QStringLiteral("ClientArea"));
  WindowCanvas->setFont(FontWithCharHeight(QStringLiteral("MS Sans Serif"), 11));
  WindowCanvas->setMinimumSize(DesignClientWidth, DesignClientHeight);
  // On a screen too small for the design's client area at this enlargement
  // (a projector's 1280 x 720 at 150 %), the area scrolls inside the window,
  // which then fits the screen; elsewhere it is the window's own.
  if (const QScreen* on = screen(); on && !ClientFits(on->availableGeometry().size())) {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ClientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(WindowCanvas);
    setCentralWidget(scroll);
  } else {
    setCentralWidget(WindowCanvas);
  }
  QWidget* client = WindowCanvas;

  // Created bottom to top: the title labels lie on Image2, the list over both pictures.
  Image1 = new QLabel(client);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(QPixmap(QStringLiteral(":/art/logo.png")));
  Image1->setScaledContents(true);  // stretched, proportions not kept
  Image1->setGeometry(16, ImagesTop, 337, 257);

#ifdef KALVOR_TITLE_PICTURE_PNG
  // No Qt Svg for Windows: the same sign, drawn from the SVG at build time as
  // large as the widest window shows it, stretched as the SVG widget stretches.
  auto* sign = new QLabel(client);
  sign->setPixmap(QPixmap(QStringLiteral(":/art/radiation.png")));
  sign->setScaledContents(true);
  Image2 = sign;
#else
  Image2 = new QSvgWidget(QStringLiteral(":/art/radiation.svg"), client);
#endif
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(376, SignTop, 313, 249);

  const QFont titleFont = [] {
    QFont f = FontWithCharHeight(QStringLiteral("Arial"), 24);
    f.setItalic(true);
    return f;
  }();
  const QFont creditFont = FontWithCharHeight(QStringLiteral("Arial"), 16);
  QFont nameFont = FontWithCharHeight(QStringLiteral("Banff"), 56);
  nameFont.setUnderline(true);
  TitleLabels[0] = MakeLabel(client, "Nazwa_programuLabel1", 24, 296, titleFont, texts::Titles[0],
                             texts::TitleContext);
  TitleLabels[1] = MakeLabel(client, "Nazwa_programuLabel2", 24, 320, titleFont, texts::Titles[1],
                             texts::TitleContext);
  TitleLabels[2] = MakeLabel(client, "Nazwa_programuLabel3", 56, 328, nameFont, nullptr);
  SetLabelText(TitleLabels[2], QString::fromLatin1(texts::Titles[2]));
  TitleLabels[2]->setFixedSize(329, 65);
  // The stand-in display face is narrower than the original one, so the name
  // is centred in its box to stay centred on the sign.
  TitleLabels[2]->setAlignment(Qt::AlignCenter);
  SetTextColour(TitleLabels[2], Rgb(255, 0, 0));
  TitleLabels[3] = MakeLabel(client, "Nazwa_programuLabel4", 24, 376, creditFont, texts::Titles[3],
                             texts::TitleContext);
  TitleLabels[4] = MakeLabel(client, "Nazwa_programuLabel5", 56, 400, creditFont, texts::Titles[4],
                             texts::TitleContext);

  ListBox1 = new QListWidget(client);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(16, 8, 681, 105);
  ListBox1->setFont(FontWithCharHeight(QStringLiteral("Courier"), 12));
  ListBox1->setItemDelegate(new FixedRowHeight(ListBox1));
  ListBox1->setUniformItemSizes(true);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->hide();
  TakeListKeys(
      ListBox1, [this] { Guard(this, [&] { chooseSelectedEntry(); }); },
      [this] { Guard(this, [&] { lesson_.ToggleChainList(); }); });
  LetGoOfFocusWhenHidden(ListBox1);

  PaintBox1 = new CanvasWidget(client, face);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setGeometry(360, 176, 369, 249);
  PaintBox1->canvas().SetFont(FontWithCellHeight(QStringLiteral("MS Sans Serif"), 20));
  PaintBox1->hide();
  grid_ = std::make_unique<GridView>(lesson_, *WindowCanvas);
  chart_ = std::make_unique<ChartView>(lesson_, *PaintBox1);
  chart_->Drawn = [this] { viewsChanged(); };

  const QFont serif20 = FontWithCharHeight(QStringLiteral("MS Serif"), 20);
  const QFont sans20 = FontWithCellHeight(QStringLiteral("MS Sans Serif"), 20);
  p1 = MakeLabel(client, "p1", 390, 56, serif20);
  p2 = MakeLabel(client, "p2", 390, 89, serif20);
  p3 = MakeLabel(client, "p3", 390, 121, serif20);
  p4 = MakeLabel(client, "p4", 390, 154, serif20);
  p5 = MakeLabel(client, "p5", 486, 56, serif20);
  p6 = MakeLabel(client, "p6", 486, 89, serif20);
  p7 = MakeLabel(client, "p7", 486, 121, serif20);
  p8 = MakeLabel(client, "p8", 486, 154, sans20);
  p9 = MakeLabel(client, "p9", 574, 24, FontWithCharHeight(QStringLiteral("MS Serif"), 25));
  TrackBarLabel1 = MakeLabel(client, "TrackBarLabel1", 398, 0, sans20, texts::StepCaption);
  p9Label1 = MakeLabel(client, "p9Label1", 574, 0, sans20, texts::TimeCaption);
  for (QLabel* label : {p1, p2, p3, p4, p5, p6, p7, p8, p9, TrackBarLabel1, p9Label1})
    label->hide();

  TrackBar1 = new QSlider(Qt::Horizontal, client);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setGeometry(384, 24, 169, 33);
  TrackBar1->setRange(1, 10);
  TrackBar1->setValue(1);
  TrackBar1->setSingleStep(1);
  TrackBar1->setPageStep(2);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(1);
  TrackBar1->hide();
  connect(TrackBar1, &QSlider::valueChanged, this,
          [this](int slider) { Guard(this, [&] { lesson_.SetSlider(slider); }); });
  LetGoOfFocusWhenHidden(TrackBar1);

  WindowCanvas->OnRepaint = [this] { Guard(this, [&] { paintWindow(); }); };
  // An erased chart area gets the window's paint handler, then its own. Of the
  // window's handler only the chart part reaches this area; the grid lies outside it.
  PaintBox1->OnRepaint = [this] {
    Guard(this, [&] {
      chart_->Paint();
      chart_->Paint();
    });
  };
  WindowCanvas->OnResize = [this] {
    Guard(this, [&] {
      layoutControls();
      placeTitle();
      ListBox1->move(WindowWidth() / 2 - ListBox1->width() / 2, ListBox1->y());
      paintWindow();
    });
  };

  WindowCanvas->setContextMenuPolicy(Qt::CustomContextMenu);
  Image1->setContextMenuPolicy(Qt::CustomContextMenu);
  applyDesktopColours();
}

}  // namespace kalvor
