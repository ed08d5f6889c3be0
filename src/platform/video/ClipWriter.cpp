/*
 * Encodes raw pictures and mono samples into a WebM file through FFmpeg. Open sets up both
 * encoders, their tracks, the reused frames and the file header; AddFrame and AddSound then fill
 * those frames and pass them through Send, whose Drain moves finished packets on to the muxer.
 * Sound is held back until a whole encoder frame has gathered, and Finish sends the remainder,
 * flushes both encoders and writes the trailer. All of this state sits in Impl, whose destructor
 * also cleans up when Open gives up halfway.
 */
#include "platform/video/ClipWriter.h"

#include <algorithm>
#include <cstring>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace vel {

namespace {

constexpr const char* VIDEO_ENCODER = "libvpx-vp9";
constexpr const char* SOUND_ENCODER = "libopus";
constexpr const char* CONTAINER = "webm";
constexpr std::int64_t SOUND_BITS_PER_SECOND = 96000;

// Joins the failed step with FFmpeg's own text for the error code.
std::string Why(const char* what, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return std::string(what) + ": " + text;
}

struct CodecDeleter {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

// Video black in the encoder's limited range: no light, no colour.
void PaintBlack(AVFrame& frame) {
  constexpr std::uint8_t BLACK_LUMA = 16, NO_CHROMA = 128;
  for (int plane = 0; plane < 3; ++plane) {
    // Chroma planes have half the resolution, rounded up so that an odd side still has its last
    // sample covered: 135 rows of luma go with 68 of chroma.
    const int rows = plane == 0 ? frame.height : (frame.height + 1) / 2;
    const int columns = plane == 0 ? frame.width : (frame.width + 1) / 2;
    // Painted row by row because linesize may be larger than the visible width.
    for (int row = 0; row < rows; ++row)
      std::memset(frame.data[plane] + static_cast<std::ptrdiff_t>(row) * frame.linesize[plane],
                  plane == 0 ? BLACK_LUMA : NO_CHROMA, static_cast<std::size_t>(columns));
  }
}

}  // namespace

struct ClipWriter::Impl {
  ClipFormat format;
  AVFormatContext* container = nullptr;
  bool headerWritten = false;
  CodecPtr video, sound;
  // Both streams belong to the container and are freed with it.
  AVStream* videoStream = nullptr;
  AVStream* soundStream = nullptr;
  FramePtr picture, soundFrame;
  PacketPtr packet{av_packet_alloc()};
  SwsContext* scaler = nullptr;
  // Samples not yet sent; between calls to AddSound that succeed, there are fewer than
  // soundFrameSize of them.
  std::vector<float> soundWaiting;
  // Samples sent so far, which is also the next sound frame's timestamp, as the sound time base is
  // one sample.
  std::int64_t soundSamples = 0;
  int soundFrameSize = 960;

  ~Impl() {
    sws_freeContext(scaler);
    if (container) {
      // Still open here if Finish did not get as far as closing it; avio_closep sets pb to null,
      // so the file is not closed twice.
      if (container->pb) avio_closep(&container->pb);
      avformat_free_context(container);
    }
  }

  // Hands the encoder's finished packets to the muxer.
  Status Drain(AVCodecContext* codec, AVStream* stream) {
    while (true) {
      const int got = avcodec_receive_packet(codec, packet.get());
      // EAGAIN means the encoder wants more input and EOF that it is fully flushed; both are a
      // normal end to draining.
      if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return {};
      if (got < 0) return Fail(Why("encoding", got));
      // Encoders count in their own time base, but the muxer may have picked another for the
      // stream when the header was written, so timestamps are converted before writing.
      av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // Orders packets of the two tracks by time, buffering as needed, and takes over the packet's
      // data, which leaves the packet blank for the next round.
      const int written = av_interleaved_write_frame(container, packet.get());
      if (written < 0) return Fail(Why("writing the clip", written));
    }
  }

  // Draining after each frame keeps the encoder's output from filling up and refusing the next
  // one. A null frame starts the flush, after which the encoder takes no more frames.
  Status Send(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    const int sent = avcodec_send_frame(codec, frame);
    if (sent < 0) return Fail(Why("encoding", sent));
    return Drain(codec, stream);
  }

  // Sends the first count waiting samples as one frame; count must not exceed soundFrameSize, the
  // room the frame was allocated with.
  Status SendSound(std::size_t count) {
    // The encoder may still hold a reference to the last frame's buffer, so it must not be
    // overwritten in place.
    if (av_frame_make_writable(soundFrame.get()) < 0) return Fail("no memory for sound");
    // The last frame may be short: Opus ends the track there instead of on silence.
    soundFrame->nb_samples = static_cast<int>(count);
    auto* samples = reinterpret_cast<float*>(soundFrame->data[0]);
    std::copy_n(soundWaiting.begin(), count, samples);
    soundWaiting.erase(soundWaiting.begin(), soundWaiting.begin() + static_cast<std::ptrdiff_t>(count));
    soundFrame->pts = soundSamples;
    soundSamples += soundFrame->nb_samples;
    return Send(sound.get(), soundStream, soundFrame.get());
  }
};

ClipWriter::ClipWriter(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
ClipWriter::~ClipWriter() = default;

bool ClipWriter::EncodersAvailable() {
  return avcodec_find_encoder_by_name(VIDEO_ENCODER) && avcodec_find_encoder_by_name(SOUND_ENCODER) &&
         av_guess_format(CONTAINER, nullptr, nullptr);
}

Result<std::unique_ptr<ClipWriter>> ClipWriter::Open(const std::string& path, const ClipFormat& format) {
  // Failures come back as errors; the libraries' own chatter is not the player's business.
  av_log_set_level(AV_LOG_ERROR);
  const AVCodec* videoCodec = avcodec_find_encoder_by_name(VIDEO_ENCODER);
  const AVCodec* soundCodec = avcodec_find_encoder_by_name(SOUND_ENCODER);
  if (!videoCodec || !soundCodec) {
    return Fail("this machine's FFmpeg has no VP9 or Opus encoder");
  }
  const int pictureWidth = format.PictureWidth(), pictureHeight = format.PictureHeight();
  // An odd side is accepted only where the picture fills the clip in that direction. Elsewhere its
  // edge would cut through a chroma sample, which covers two by two pixels.
  if (pictureWidth > format.width || pictureHeight > format.height ||
      (pictureWidth < format.width && pictureWidth % 2 != 0) ||
      (pictureHeight < format.height && pictureHeight % 2 != 0)) {
    return Fail("the pictures do not fit the clip on whole chroma samples");
  }
  auto impl = std::make_unique<Impl>();
  Impl& d = *impl;
  d.format = format;
  // Only sets up the muxer; the file itself is opened further down, so a failure before that
  // leaves whatever is at path untouched.
  int code = avformat_alloc_output_context2(&d.container, nullptr, CONTAINER, path.c_str());
  if (code < 0 || !d.container) {
    return Fail(Why("starting the clip", code));
  }
  const bool globalHeader = (d.container->oformat->flags & AVFMT_GLOBALHEADER) != 0;

  d.video.reset(avcodec_alloc_context3(videoCodec));
  AVCodecContext& v = *d.video;
  v.width = format.width;
  v.height = format.height;
  // One tick is one frame, which lets AddFrame use the plain frame count as the timestamp.
  v.time_base = {1, format.framesPerSecond};
  v.framerate = {format.framesPerSecond, 1};
  v.pix_fmt = AV_PIX_FMT_YUV420P;
  // A keyframe at least every two seconds, 120 frames at 60 per second, bounds how far a player
  // must decode when seeking.
  v.gop_size = format.framesPerSecond * 2;
  // Zero is needed for pure constant quality in VP9; with a bit rate set, crf would act as a limit
  // on quality within that rate.
  v.bit_rate = 0;
  v.thread_count = 0;
  // Some containers keep codec setup data in their header rather than in the packets; the flag
  // must be set before the encoder is opened.
  if (globalHeader) v.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  // Constant quality, as fast as the encoder goes: the picture is flat colours that compress well.
  av_opt_set(v.priv_data, "deadline", "realtime", 0);
  av_opt_set_int(v.priv_data, "cpu-used", 8, 0);
  av_opt_set_int(v.priv_data, "row-mt", 1, 0);
  av_opt_set_int(v.priv_data, "crf", 30, 0);
  if ((code = avcodec_open2(&v, videoCodec, nullptr)) < 0) {
    return Fail(Why("opening the VP9 encoder", code));
  }

  d.sound.reset(avcodec_alloc_context3(soundCodec));
  AVCodecContext& s = *d.sound;
  s.sample_rate = ClipFormat::SAMPLE_RATE;
  s.sample_fmt = AV_SAMPLE_FMT_FLT;
  av_channel_layout_default(&s.ch_layout, 1);
  s.bit_rate = SOUND_BITS_PER_SECOND;
  s.time_base = {1, ClipFormat::SAMPLE_RATE};
  if (globalHeader) s.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if ((code = avcodec_open2(&s, soundCodec, nullptr)) < 0) {
    return Fail(Why("opening the Opus encoder", code));
  }

  d.videoStream = avformat_new_stream(d.container, nullptr);
  d.soundStream = avformat_new_stream(d.container, nullptr);
  if (!d.videoStream || !d.soundStream) {
    return Fail("no memory for the clip's tracks");
  }
  // A wish rather than a setting: writing the header may replace it, hence the rescaling in Drain.
  d.videoStream->time_base = v.time_base;
  d.soundStream->time_base = s.time_base;
  avcodec_parameters_from_context(d.videoStream->codecpar, &v);
  avcodec_parameters_from_context(d.soundStream->codecpar, &s);

  d.picture.reset(av_frame_alloc());
  d.picture->format = v.pix_fmt;
  d.picture->width = v.width;
  d.picture->height = v.height;
  d.soundFrame.reset(av_frame_alloc());
  d.soundFrame->format = s.sample_fmt;
  d.soundFrame->sample_rate = s.sample_rate;
  av_channel_layout_copy(&d.soundFrame->ch_layout, &s.ch_layout);
  // The encoder states its frame size once opened; the fallback of 960 samples is 20 ms at 48 kHz.
  d.soundFrameSize = s.frame_size > 0 ? s.frame_size : 960;
  d.soundFrame->nb_samples = d.soundFrameSize;
  // The buffers are sized from the format, dimensions and sample count set above, so those must
  // come first.
  if (av_frame_get_buffer(d.picture.get(), 0) < 0 || av_frame_get_buffer(d.soundFrame.get(), 0) < 0) {
    return Fail("no memory for the clip's frames");
  }
  // Painted once, as AddFrame writes just the picture's area and leaves the bars alone.
  PaintBlack(*d.picture);
  // Source and target sizes are equal, so this converts colours without resizing.
  d.scaler = sws_getContext(pictureWidth, pictureHeight, AV_PIX_FMT_RGBA, pictureWidth, pictureHeight,
                            AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!d.scaler) {
    return Fail("no colour converter for the clip");
  }
  if ((code = avio_open(&d.container->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0) {
    return Fail(Why(("cannot write " + path).c_str(), code));
  }
  // Needs both streams with their parameters filled in, and must come before any packet is
  // written.
  if ((code = avformat_write_header(d.container, nullptr)) < 0) {
    return Fail(Why("writing the clip's header", code));
  }
  d.headerWritten = true;
  return std::unique_ptr<ClipWriter>(new ClipWriter(std::move(impl)));
}

Status ClipWriter::AddFrame(std::span<const std::uint8_t> rgbaBottomUp) {
  Impl& d = *impl;
  const int width = d.format.PictureWidth(), height = d.format.PictureHeight();
  const int stride = width * 4;
  if (rgbaBottomUp.size() != static_cast<std::size_t>(stride) * static_cast<std::size_t>(height))
    return Fail("a frame of the wrong size");
  // The copy a busy encoder still holds keeps its bars: making it writable copies them along.
  if (av_frame_make_writable(d.picture.get()) < 0) return Fail("no memory for a frame");
  // Read from the last row up with a negative stride: the picture comes out the right way up.
  const std::uint8_t* top = rgbaBottomUp.data() + static_cast<std::size_t>(stride) * (height - 1);
  const int strides[1] = {-stride};
  // The picture's place in the middle of the clip, on whole chroma samples.
  const int left = (d.format.width - width) / 2 & ~1, above = (d.format.height - height) / 2 & ~1;
  AVFrame& p = *d.picture;
  // Chroma offsets are half the luma ones, which is why left and above are made even. A 300 × 500
  // picture in a 540 × 960 clip starts at (120, 230) in luma and (60, 115) in chroma.
  std::uint8_t* const planes[3] = {p.data[0] + above * p.linesize[0] + left,
                                   p.data[1] + above / 2 * p.linesize[1] + left / 2,
                                   p.data[2] + above / 2 * p.linesize[2] + left / 2};
  sws_scale(d.scaler, &top, strides, 0, height, planes, p.linesize);
  d.picture->pts = frames++;
  return d.Send(d.video.get(), d.videoStream, d.picture.get());
}

// Takes any number of samples and sends whole frames only. With a frame size of 960, a first call
// with 2000 samples sends two frames, at timestamps 0 and 960, and keeps 80 waiting.
Status ClipWriter::AddSound(std::span<const float> samples) {
  Impl& d = *impl;
  d.soundWaiting.insert(d.soundWaiting.end(), samples.begin(), samples.end());
  const auto size = static_cast<std::size_t>(d.soundFrameSize);
  while (d.soundWaiting.size() >= size) {
    if (Status sent = d.SendSound(size); !sent.Ok()) return sent;
  }
  return {};
}

// Meant to be called once, after the last frame and sample, since flushed encoders accept nothing
// more.
Status ClipWriter::Finish() {
  Impl& d = *impl;
  // What is left is shorter than a frame, and it must go in before the sound encoder is flushed.
  if (!d.soundWaiting.empty()) {
    if (Status sent = d.SendSound(d.soundWaiting.size()); !sent.Ok()) return sent;
  }
  // A null frame flushes each encoder.
  if (Status flushed = d.Send(d.video.get(), d.videoStream, nullptr); !flushed.Ok()) return flushed;
  if (Status flushed = d.Send(d.sound.get(), d.soundStream, nullptr); !flushed.Ok()) return flushed;
  // Writes out packets still held for interleaving and completes the file, so both encoders have
  // to be drained by now.
  const int code = av_write_trailer(d.container);
  if (code < 0) return Fail(Why("finishing the clip", code));
  // Closing can report a write error that buffering had hidden until now, so its result counts
  // too.
  if (d.container->pb && avio_closep(&d.container->pb) < 0) return Fail("closing the clip failed");
  return {};
}

}  // namespace vel
