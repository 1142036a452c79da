<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>DialogStarting</name>
    <message>
        <source>NORVA压缩机选型软件</source>
        <translation>NORVA Compressor Selection Software</translation>
    </message>
    <message>
        <source>本软件由KORVEN压缩机有限公司设计，供用户对本公司产品进行初步选型使用。</source>
        <translation>This software was designed by KORVEN Compressor Co., Ltd. for users making a preliminary selection among its products.</translation>
    </message>
    <message>
        <source>我司对本软件造成的压缩机或系统损坏不承担任何责任。</source>
        <translation>We accept no liability for compressor or system damage caused by this software.</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>KORVEN压缩机智能选型软件</source>
        <translation>KORVEN Compressor Selection Software</translation>
    </message>
    <message>
        <source>重要提示</source>
        <translation>Important Notice</translation>
    </message>
    <message>
        <source>请认真阅读相关说明，并点击选择框</source>
        <translation>Please read the notes carefully and tick the check box.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>KORVEN压缩机智能选型软件</source>
        <translation>KORVEN Compressor Selection Software</translation>
    </message>
    <message>
        <source>型号直选</source>
        <translation>Select by Model</translation>
    </message>
    <message>
        <source> 型号：</source>
        <translation> Model: </translation>
    </message>
    <message>
        <source>设计参数</source>
        <translation>Design Parameters</translation>
    </message>
    <message>
        <source>应用领域</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>制冷剂</source>
        <translation>Refrigerant</translation>
    </message>
    <message>
        <source>定频</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>频率(Hz)</source>
        <translation>Frequency(Hz)</translation>
    </message>
    <message>
        <source>变频</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>变频转速(Hz)</source>
        <translation>Speed(Hz)</translation>
    </message>
    <message>
        <source>变频转速(r/s)</source>
        <translation>Speed(r/s)</translation>
    </message>
    <message>
        <source>变频转速(r/s)           </source>
        <translation>Speed(r/s)  </translation>
    </message>
    <message>
        <source>相 数</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>电压(V)</source>
        <translation>Voltage(V)</translation>
    </message>
    <message>
        <source>压缩机类型</source>
        <translation>Compressor Type</translation>
    </message>
    <message>
        <source>制冷量</source>
        <translation>Cooling Capacity</translation>
    </message>
    <message>
        <source>制热量</source>
        <translation>Heating Capacity</translation>
    </message>
    <message>
        <source>冷/热量余量</source>
        <translation>Capacity Tolerance</translation>
    </message>
    <message>
        <source>选型</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>标准/规范</source>
        <translation>Rating Standard</translation>
    </message>
    <message>
        <source>运行工况</source>
        <translation>Operating Conditions</translation>
    </message>
    <message>
        <source>蒸发温度</source>
        <translation>Evaporating Temp.</translation>
    </message>
    <message>
        <source>冷凝温度</source>
        <translation>Condensing Temp.</translation>
    </message>
    <message>
        <source>过热度</source>
        <translation>Superheat</translation>
    </message>
    <message>
        <source>过冷度</source>
        <translation>Subcooling</translation>
    </message>
    <message>
        <source>吸气温度</source>
        <translation>Suction Temp.</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>技术参数</source>
        <translation>Technical Data</translation>
    </message>
    <message>
        <source>电机常数</source>
        <translation>Motor Constants</translation>
    </message>
    <message>
        <source>性能表</source>
        <translation>Performance Table</translation>
    </message>
    <message>
        <source>性能曲线</source>
        <translation>Performance Curves</translation>
    </message>
    <message>
        <source>运行范围</source>
        <translation>Operating Envelope</translation>
    </message>
    <message>
        <source>图纸</source>
        <translation>Drawings</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>列表设置</source>
        <translation>List Columns</translation>
    </message>
    <message>
        <source>压缩机</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>冷量</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>cop</source>
        <translation>COP</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>排气容积</source>
        <translation>Displacement</translation>
    </message>
    <message>
        <source>质量流量</source>
        <translation>Mass Flow</translation>
    </message>
    <message>
        <source>电制</source>
        <translation>Power Supply</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>国际</source>
        <translation>SI (Metric)</translation>
    </message>
    <message>
        <source>英制</source>
        <translation>IP (Imperial)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>帮助文件</source>
        <translation>Help Document</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>商用空调</source>
        <translation>Commercial Air-Conditioning</translation>
    </message>
    <message>
        <source>巴士应用</source>
        <translation>Bus A/C</translation>
    </message>
    <message>
        <source>列车应用</source>
        <translation>Train A/C</translation>
    </message>
    <message>
        <source>冷藏应用</source>
        <translation>Refrigeration (MT)</translation>
    </message>
    <message>
        <source>冷冻应用</source>
        <translation>Refrigeration (LT)</translation>
    </message>
    <message>
        <source>热泵应用</source>
        <translation>Heat Pump</translation>
    </message>
    <message>
        <source>烘干应用</source>
        <translation>Drying</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>喷液</source>
        <translation>Liquid Injection</translation>
    </message>
    <message>
        <source>补气</source>
        <translation>Vapor Injection</translation>
    </message>
    <message>
        <source>并联</source>
        <translation>Tandem</translation>
    </message>
    <message>
        <source>补气并联</source>
        <translation>Vapor Injection-Tandem</translation>
    </message>
    <message>
        <source>冷量(W)</source>
        <translation>Capacity(W)</translation>
    </message>
    <message>
        <source>冷量(BTU/h)</source>
        <translation>Capacity(BTU/h)</translation>
    </message>
    <message>
        <source>制热量(W)</source>
        <translation>Heating Capacity(W)</translation>
    </message>
    <message>
        <source>制热量(BTU/h)</source>
        <translation>Heating Capacity(BTU/h)</translation>
    </message>
    <message>
        <source>功率(W)</source>
        <translation>Power(W)</translation>
    </message>
    <message>
        <source>转速(r/s)</source>
        <translation>Speed(r/s)</translation>
    </message>
    <message>
        <source>转速(rpm)</source>
        <translation>Speed(rpm)</translation>
    </message>
    <message>
        <source>电流(A)</source>
        <translation>Current(A)</translation>
    </message>
    <message>
        <source>排气容积(cm3/r)</source>
        <translation>Displacement(cm3/r)</translation>
    </message>
    <message>
        <source>排气容积(in3/rev)</source>
        <translation>Displacement(in3/rev)</translation>
    </message>
    <message>
        <source>质量流量(kg/h)</source>
        <translation>Mass Flow(kg/h)</translation>
    </message>
    <message>
        <source>质量流量(lb/h)</source>
        <translation>Mass Flow(lb/h)</translation>
    </message>
    <message>
        <source>压缩机型号</source>
        <translation>Compressor Model</translation>
    </message>
    <message>
        <source>制冷量(W)</source>
        <translation>Cooling Capacity(W)</translation>
    </message>
    <message>
        <source>制冷量(BTU/h)</source>
        <translation>Cooling Capacity(BTU/h)</translation>
    </message>
    <message>
        <source>电压范围(V)</source>
        <translation>Voltage Range(V)</translation>
    </message>
    <message>
        <source>制冷系数</source>
        <translation>Refrigeration Coefficient</translation>
    </message>
    <message>
        <source>注油量(L)</source>
        <translation>Oil Charge(L)</translation>
    </message>
    <message>
        <source>重量(kg)</source>
        <translation>Weight(kg)</translation>
    </message>
    <message>
        <source>冷冻油种类</source>
        <translation>Oil Type</translation>
    </message>
    <message>
        <source>最大可持续运转电流MCC(A)</source>
        <translation>Max. Continuous Current MCC(A)</translation>
    </message>
    <message>
        <source>额定运转电流RLA(A)</source>
        <translation>Rated Load Current RLA(A)</translation>
    </message>
    <message>
        <source>堵转电流LRA(A)</source>
        <translation>Locked Rotor Current LRA(A)</translation>
    </message>
    <message>
        <source>极数</source>
        <translation>Poles</translation>
    </message>
    <message>
        <source>额定功率(W)</source>
        <translation>Rated Power(W)</translation>
    </message>
    <message>
        <source>回转速度(r/s)</source>
        <translation>Speed(r/s)</translation>
    </message>
    <message>
        <source>额定</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>连续</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>系列</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>参考</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>电机输入功率</source>
        <translation>Motor Input Power</translation>
    </message>
    <message>
        <source>转速范围</source>
        <translation>Speed Range</translation>
    </message>
    <message>
        <source>电机阻值  [Ω]</source>
        <translation>Winding Resistance  [Ω]</translation>
    </message>
    <message>
        <source>电感 [m H]</source>
        <translation>Inductance [mH]</translation>
    </message>
    <message>
        <source>磁通量(Fa)
[Wb]</source>
        <translation>Magnetic Flux (Fa)
[Wb]</translation>
    </message>
    <message>
        <source>计算值</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>感应电压常数（Ke）
[[V/1000min-1]</source>
        <translation>Back-EMF Constant (Ke)
[V/1000min-1]</translation>
    </message>
    <message>
        <source>平均值20℃</source>
        <translation>Mean Value at 20℃</translation>
    </message>
    <message>
        <source>电机转矩常数(Kt)
[Nm/A]</source>
        <translation>Torque Constant (Kt)
[Nm/A]</translation>
    </message>
    <message>
        <source>电机测试，约40℃时 </source>
        <translation>Motor Test at approx. 40℃</translation>
    </message>
    <message>
        <source>转动惯量
[kg･mm2]</source>
        <translation>Moment of Inertia
[kg･mm2]</translation>
    </message>
    <message>
        <source>转子+平衡块</source>
        <translation>Rotor + Balance Weight</translation>
    </message>
    <message>
        <source>转子单体</source>
        <translation>Rotor Only</translation>
    </message>
    <message>
        <source>永磁体减磁电流
[Apeak] </source>
        <translation>Demagnetising Current
[Apeak]</translation>
    </message>
    <message>
        <source>排气温度115℃以下</source>
        <translation>Discharge Temp. below 115℃</translation>
    </message>
    <message>
        <source>排气温度120℃以下</source>
        <translation>Discharge Temp. below 120℃</translation>
    </message>
    <message>
        <source>排气温度125℃以下</source>
        <translation>Discharge Temp. below 125℃</translation>
    </message>
    <message>
        <source>排气温度130℃以下</source>
        <translation>Discharge Temp. below 130℃</translation>
    </message>
    <message>
        <source>重要提示</source>
        <translation>Important Notice</translation>
    </message>
    <message>
        <source>没有对应型号</source>
        <translation>No matching model found.</translation>
    </message>
    <message>
        <source>无该型号机型</source>
        <translation>No compressor of this model was found.</translation>
    </message>
    <message>
        <source>数据库匹配</source>
        <translation>Database Search</translation>
    </message>
    <message>
        <source>数据处理中...</source>
        <translation>Processing data...</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>文件未能保存：%1
%2</source>
        <translation>The file could not be saved: %1
%2</translation>
    </message>
    <message>
        <source>额定冷量：该制冷剂没有物性数据，无法按工况修正</source>
        <translation>Rated capacity: the refrigerant has no property data, so it is not corrected to the conditions</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>该型号没有外形图</source>
        <translation>No outline drawing is available for this model.</translation>
    </message>
</context>
<context>
    <name>exporting</name>
    <message>
        <source>PDF 页面无法开始绘制</source>
        <translation>The PDF page could not be started</translation>
    </message>
</context>
<context>
    <name>downloadPackage</name>
    <message>
        <source>Download Package</source>
        <translation>Download Package</translation>
    </message>
    <message>
        <source>                 正在下载最新安装包，请稍等...</source>
        <translation>    Downloading the latest package, please wait...</translation>
    </message>
</context>
<context>
    <name>selection</name>
    <message>
        <source>物性库无法从%1加载：%2
冷量、COP和质量流量无法计算。</source>
        <translation>The property library could not be loaded from %1: %2
Capacity, COP and mass flow cannot be computed.</translation>
    </message>
    <message>
        <source>物性库不接受制冷剂%1：其冷量、COP和质量流量无法计算。</source>
        <translation>The property library refuses refrigerant %1: its capacity, COP and mass flow cannot be computed.</translation>
    </message>
    <message>
        <source>蒸发温度必须低于冷凝温度。</source>
        <translation>The evaporating temperature must be below the condensing temperature.</translation>
    </message>
    <message>
        <source>蒸发温度超出%1的物性范围。</source>
        <translation>The evaporating temperature is outside the property range of %1.</translation>
    </message>
    <message>
        <source>冷凝温度超出%1的物性范围。</source>
        <translation>The condensing temperature is outside the property range of %1.</translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>压缩机数据库%1不存在。</source>
        <translation>The compressor database %1 does not exist.</translation>
    </message>
    <message>
        <source>压缩机数据库%1无法读取。</source>
        <translation>The compressor database %1 cannot be read.</translation>
    </message>
    <message>
        <source>%1不是压缩机数据库（%2）。</source>
        <translation>%1 is not a compressor database (%2).</translation>
    </message>
    <message>
        <source>压缩机数据库%1正被其他程序占用，请稍后再试。</source>
        <translation>The compressor database %1 is in use by another program; try again when it is free.</translation>
    </message>
    <message>
        <source>压缩机数据库%1中没有Performance表。</source>
        <translation>The compressor database %1 holds no Performance table.</translation>
    </message>
    <message>
        <source>%1的Performance表与程序的列不符（%2）。</source>
        <translation>The Performance table of %1 does not have the program's columns (%2).</translation>
    </message>
    <message>
        <source>压缩机数据库%1中没有压缩机。</source>
        <translation>The compressor database %1 holds no compressors.</translation>
    </message>
</context>
</TS>
